#include "ui/chooser_lists.h"

#include "platform/failure.h"
#include "ui/qt_text.h"
#include "ui/row_activation.h"

#include <QDir>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace gw::ui {

namespace {

// The name of a folder entry. It runs once per entry of folders of many thousand files, so
// on POSIX the text after the last separator is taken without building a path for it.
QString nameOf(const fs::path& p) {
#ifdef _WIN32
    return qs(p.filename().string());
#else
    const std::string& s = p.native();
    const std::size_t cut = s.find_last_of('/');
    const std::size_t from = cut == std::string::npos ? 0 : cut + 1;
    return QString::fromUtf8(s.data() + from, static_cast<qsizetype>(s.size() - from));
#endif
}

// The folders are shown as Windows shows them: sorted by name without regard to case.
// Each name is case-folded once and the sort compares plain strings; folding within every
// comparison was most of the time of listing a large folder.
void sortNames(QStringList& names) {
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& n : names) {
        QString folded = n.toCaseFolded();
        keyed.emplace_back(std::move(folded), std::move(n));
    }
    std::sort(keyed.begin(), keyed.end());
    names.clear();
    for (auto& k : keyed)
        names.push_back(std::move(k.second));
}

// A wildcard as the file lists of Windows take it: "*" any run, "?" one character, every
// other character itself without regard to case. Compared by hand: a regular expression
// per name was a good part of the time of listing a large folder.
struct Wildcard {
    QString folded;
};

std::vector<Wildcard> compilePattern(const QString& pattern) {
    std::vector<Wildcard> out;
    for (const QString& part : pattern.split(';', Qt::SkipEmptyParts))
        out.push_back({part.trimmed().toCaseFolded()});
    return out;
}

// The whole name against the pattern; the last "*" seen is where a mismatch retries.
bool matchesWildcard(QStringView pat, QStringView name) {
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && pat[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pat.size() && (pat[p] == u'?' || pat[p] == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == u'*')
        ++p;
    return p == pat.size();
}

bool matchesAny(const std::vector<Wildcard>& patterns, const QString& name) {
    for (const Wildcard& w : patterns) {
        if (matchesWildcard(w.folded, name))
            return true;
    }
    return false;
}

// The regular files of `dir` (a link counts as what it points to) whose names match, in
// the folder's order; a folder that cannot be read gives none. One pass over the folder;
// the entry's type comes with the listing on most hosts, so there is no look-up per file.
QStringList matchingFileNames(const fs::path& dir, const std::vector<Wildcard>& patterns) {
    QStringList names;
#ifdef _WIN32
    std::error_code ec;
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc))
            continue;
        QString name = nameOf(it->path());
        if (matchesAny(patterns, name))
            names.push_back(std::move(name));
    }
#else
    // readdir itself: std::filesystem builds a path per entry, which for a folder of many
    // thousand files cost as much as reading the folder.
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        return names;
    const int fd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        bool regular = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st {};
            regular = ::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular)
            continue;
        QString name = QString::fromUtf8(e->d_name);
        if (matchesAny(patterns, name))
            names.push_back(std::move(name));
    }
    ::closedir(d);
#endif
    return names;
}

} // namespace

bool matchesPattern(const QString& name, const QString& pattern) {
    return matchesAny(compilePattern(pattern), name);
}

// ---------------------------------------------------------------------------------------
// File1

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true); // keeps a folder of many thousand files quick to lay out
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A file is chosen only by selecting its row (a click, or a key that selects a row), once
    // per choice. The row the list makes current when it gets the focus is not selected and
    // chooses nothing: a name filled in by a Tab would let Enter write over that file.
    new RowActivation(this, [this] {
        const QString name = selectedName();
        if (!filling_ && !name.isEmpty())
            emit fileClicked(name);
    });
}

void FileListBox::setPath(const fs::path& dir) {
    path_ = dir;
    reload({});
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    reload(selectedName());
}

void FileListBox::refresh() {
    reload(selectedName());
}

void FileListBox::setPathUnread(const fs::path& dir) {
    path_ = dir;
    filling_ = true;
    clear();
    filling_ = false;
    unread_ = true;
}

QString FileListBox::selectedName() const {
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? it->text() : QString();
}

void FileListBox::reload(const QString& keep) {
    unread_ = false;
    const auto res = compilePattern(pattern_);
    QStringList names;
    if (!path_.empty())
        names = matchingFileNames(path_, res);
    sortNames(names);

    filling_ = true;
    clear();
    addItems(names);
    if (!keep.isEmpty()) {
        const auto found = findItems(keep, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!found.isEmpty()) {
            setCurrentItem(found.front());
            found.front()->setSelected(true);
        }
    }
    if (selectedName().isEmpty())
        setCurrentRow(-1);
    filling_ = false;
}

// ---------------------------------------------------------------------------------------
// Dir1

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { open(row(it)); });
}

fs::path DirListBox::rowPath(int r) const {
    const QListWidgetItem* it = item(r);
    return it ? fs::path(ss(it->data(Qt::UserRole).toString())) : fs::path();
}

void DirListBox::open(int r) {
    if (r < 0)
        return;
    try {
        setPath(rowPath(r));
    } catch (const Failure& f) {
        emit failed(qs(errorReport(f)));
    }
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter opens the highlighted folder here; it must not reach the window's OPEN.
        open(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirListBox::setPath(const fs::path& dir) {
    fill(dir);
    emit changed();
}

void DirListBox::refresh() {
    if (path_.empty())
        return;
    // The folder, or the nearest one above it that is still there.
    for (fs::path dir = path_;; dir = dir.parent_path()) {
        try {
            if (dir == path_) {
                fill(dir);
            } else {
                setPath(dir);
            }
            return;
        } catch (const Failure&) {
            if (dir == dir.parent_path())
                return; // not even the root: the list stays as it was
        }
    }
}

void DirListBox::fill(const fs::path& dir) {
    std::error_code ec;
    fs::path target = fs::absolute(dir, ec).lexically_normal();
    if (ec)
        throw fileFailure(ec, "open", dir.string(), dir);
    // "/home/user/" and "/home/user" are the same folder; keep the root's own separator.
    if (target.has_relative_path() && !target.has_filename())
        target = target.parent_path();
    if (!fs::is_directory(target, ec))
        throw Failure(err::PathNotFound, "Path not found (could not open " + target.string() + ")");
    fs::directory_iterator probe(target, ec);
    if (ec)
        throw fileFailure(ec, "open", target.string(), target);

    QStringList subdirs;
    for (fs::directory_iterator end; !ec && probe != end; probe.increment(ec)) {
        std::error_code typeEc;
        if (probe->is_directory(typeEc))
            subdirs.push_back(nameOf(probe->path()));
    }
    sortNames(subdirs);

    path_ = target;
    QSignalBlocker block(this); // the rebuild is no choice of a row by the user
    clear();
    // The root as one row ("/", "C:\\"), then one row per folder down to the current one.
    fs::path walk = target.root_path();
    auto* rootItem = new QListWidgetItem(qs(walk.string()), this);
    rootItem->setData(Qt::UserRole, qs(walk.string()));
    int depth = 1;
    int currentRowIndex = 0;
    for (const fs::path& part : target.relative_path()) {
        walk /= part;
        auto* it = new QListWidgetItem(QString(depth * 2, ' ') + qs(part.string()), this);
        it->setData(Qt::UserRole, qs(walk.string()));
        currentRowIndex = row(it);
        ++depth;
    }
    for (const QString& name : subdirs) {
        auto* it = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
        it->setData(Qt::UserRole, qs((target / ss(name)).string()));
    }
    setCurrentRow(currentRowIndex);
}

// ---------------------------------------------------------------------------------------
// Drive1

std::vector<fs::path> hostRoots() {
    std::vector<fs::path> roots;
    auto add = [&roots](const fs::path& p) {
        if (!p.empty() && std::find(roots.begin(), roots.end(), p) == roots.end())
            roots.push_back(p);
    };
#ifdef _WIN32
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        add(fs::path(ss(QDir::toNativeSeparators(v.rootPath()))));
#else
    add("/");
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        // The kernel's own file systems are no place for a picture or a sound.
        if (root.startsWith("/proc") || root.startsWith("/sys") || root.startsWith("/dev") ||
            root.startsWith("/run"))
            continue;
        add(fs::path(ss(root)));
    }
    add(fs::path(ss(QDir::homePath())));
#endif
    std::sort(roots.begin(), roots.end());
    return roots;
}

DriveListBox::DriveListBox(QWidget* parent) : DropDownList(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!syncing_)
            emit driveChosen();
    });
}

void DriveListBox::fillRoots() {
    syncing_ = true;
    clear();
    for (const fs::path& r : hostRoots())
        addItem(qs(r.string()), qs(r.string()));
    syncing_ = false;
}

fs::path DriveListBox::drive() const {
    return fs::path(ss(currentData().toString()));
}

void DriveListBox::showDriveOf(const fs::path& dir) {
    // The root that holds the folder is the longest listed one that is a prefix of it.
    int best = -1;
    std::size_t bestLen = 0;
    for (int i = 0; i < count(); ++i) {
        const fs::path root(ss(itemData(i).toString()));
        auto rel = dir.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..")
            continue;
        const std::size_t len = root.string().size();
        if (best < 0 || len > bestLen) {
            best = i;
            bestLen = len;
        }
    }
    syncing_ = true;
    setCurrentIndex(best);
    syncing_ = false;
}

} // namespace gw::ui
