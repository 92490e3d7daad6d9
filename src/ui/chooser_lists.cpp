#include "ui/chooser_lists.h"

#include "platform/failure.h"
#include "ui/failure_text.h"
#include "ui/qt_text.h"
#include "ui/row_activation.h"

#include <QAbstractListModel>
#include <QDir>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace gw::ui {

namespace {

#ifdef _WIN32
// The name of a folder entry.
QString nameOf(const fs::path& p) {
    return qsPath(p.filename());
}
#endif

// The folders are shown as Windows shows them: sorted by name without regard to case (by
// the case-folded names, then by the names themselves). Each name is folded once into a key
// whose bytes compare as its folded UTF-16 text does, and the sort compares the keys' first
// sixteen bytes as two numbers; comparing QStrings, or folding within every comparison, was
// most of the time of listing a large folder. A code unit below 0x80 is one byte of the key,
// any other three bytes from 0x80 up (so the order of code units is kept), and names of ASCII
// letters are folded by hand.
void appendKeyUnit(std::string& key, char16_t u) {
    if (u < 0x80) {
        key.push_back(static_cast<char>(u));
        return;
    }
    key.push_back(static_cast<char>(0x80 | (u >> 14)));
    key.push_back(static_cast<char>((u >> 7) & 0x7f));
    key.push_back(static_cast<char>(u & 0x7f));
}

std::uint64_t keyWord(const std::string& keys, std::size_t from, std::size_t to) {
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < 8; ++i)
        w = w << 8 | (from + i < to ? static_cast<unsigned char>(keys[from + i]) : 0u);
    return w;
}

void sortNames(QStringList& names) {
    struct Entry {
        std::uint64_t head, next; // the key's first sixteen bytes, zeros past its end
        std::uint32_t index;
    };
    const auto n = static_cast<std::size_t>(names.size());
    std::vector<std::size_t> at(n + 1);
    std::string keys;
    keys.reserve(n * 16);
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        at[i] = keys.size();
        const QString& name = names[static_cast<qsizetype>(i)];
        bool ascii = true;
        for (const QChar c : name)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            for (const QChar c : name) {
                const char16_t u = c.unicode();
                keys.push_back(static_cast<char>(u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u));
            }
        } else {
            for (const QChar c : name.toCaseFolded())
                appendKeyUnit(keys, c.unicode());
        }
        entries[i] = {keyWord(keys, at[i], keys.size()), keyWord(keys, at[i] + 8, keys.size()),
                      static_cast<std::uint32_t>(i)};
    }
    at[n] = keys.size();
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.next != b.next)
            return a.next < b.next;
        const std::size_t la = at[a.index + 1] - at[a.index], lb = at[b.index + 1] - at[b.index];
        if (la > 16 || lb > 16) {
            const std::size_t common = std::min(la, lb);
            const int c = common > 16 ? std::memcmp(keys.data() + at[a.index] + 16,
                                                    keys.data() + at[b.index] + 16, common - 16)
                                      : 0;
            if (c != 0)
                return c < 0;
        }
        if (la != lb)
            return la < lb;
        return names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry& e : entries)
        sorted.push_back(std::move(names[e.index]));
    names = std::move(sorted);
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

// A character without regard to case; ASCII letters by hand, as most names are.
QChar folded(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= 'A' && u <= 'Z' ? QChar(static_cast<char16_t>(u - 'A' + 'a')) : c;
    return c.toCaseFolded();
}

// The whole name against the pattern; the last "*" seen is where a mismatch retries.
bool matchesWildcard(QStringView pat, QStringView name) {
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && pat[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pat.size() && (pat[p] == u'?' || pat[p] == folded(name[n]))) {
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

// The sub-folders (when `withFolders`) and regular files of `dir` in one pass, a link counted
// as what it points to. The entry's type comes with the listing on most hosts, so there is no
// look-up per file. Returns false, listing nothing, when the folder cannot be opened (errno
// then says why).
bool readInto(const fs::path& dir, FolderListing& out, bool withFolders) {
#ifdef _WIN32
    std::error_code ec;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        errno = ec.value();
        return false;
    }
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc))
            out.files.push_back(nameOf(it->path()));
        else if (withFolders && it->is_directory(typeEc))
            out.folders.push_back(nameOf(it->path()));
    }
#else
    // readdir itself: std::filesystem builds a path per entry, which for a folder of many
    // thousand files cost as much as reading the folder.
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        return false;
    const int fd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        unsigned char type = e->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st {};
            type = ::fstatat(fd, e->d_name, &st, 0) != 0 ? DT_UNKNOWN
                   : S_ISREG(st.st_mode)                 ? DT_REG
                   : S_ISDIR(st.st_mode)                 ? DT_DIR
                                                         : DT_UNKNOWN;
        }
        if (type == DT_REG) {
            out.files.push_back(QString::fromUtf8(e->d_name));
        } else if (type == DT_DIR && withFolders) {
            const std::string_view name(e->d_name);
            if (name != "." && name != "..")
                out.folders.push_back(QString::fromUtf8(e->d_name));
        }
    }
    ::closedir(d);
#endif
    return true;
}

// The regular files of `dir`; none when it cannot be read.
QStringList fileNamesOf(const fs::path& dir) {
    FolderListing listing;
    if (!dir.empty())
        readInto(dir, listing, false);
    return std::move(listing.files);
}

} // namespace

bool matchesPattern(const QString& name, const QString& pattern) {
    return matchesAny(compilePattern(pattern), name);
}

FolderListing readFolder(const fs::path& dir) {
    FolderListing listing;
    if (!readInto(dir, listing, true))
        throw fileFailureErrno(errno, "open", ss(qsPath(dir)), dir);
    return listing;
}

// The names File1 shows, one row each.
class FileNamesModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= names_.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
            return names_[index.row()];
        return {};
    }

    void setNames(QStringList names) {
        beginResetModel();
        names_ = std::move(names);
        endResetModel();
    }

    const QStringList& names() const noexcept { return names_; }

  private:
    QStringList names_;
};

// ---------------------------------------------------------------------------------------
// File1

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileNamesModel(this)) {
    setModel(model_);
    setUniformItemSizes(true); // keeps a folder of many thousand files quick to lay out
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A file is chosen only by selecting its row (a click, or a key that selects a row), once
    // per choice. The row the list makes current when it gets the focus is not selected and
    // chooses nothing: a name filled in by a Tab would let Enter write over that file.
    new RowActivation(this, [this] {
        const QString name = selectedName();
        if (!filling_ && !name.isEmpty())
            emit fileClicked(name);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit fileDoubleClicked(text(index.row()));
    });
}

FileListBox::~FileListBox() = default;

void FileListBox::setPath(const fs::path& dir) {
    setPath(dir, fileNamesOf(dir));
}

void FileListBox::setPath(const fs::path& dir, QStringList files) {
    path_ = dir;
    unread_ = false;
    unreadFiles_.clear();
    showNames(std::move(files), {});
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    if (unread_)
        showUnread();
    else
        showNames(fileNamesOf(path_), selectedName());
}

void FileListBox::setPattern(const QString& pattern, QStringList files) {
    pattern_ = pattern;
    unread_ = false;
    unreadFiles_.clear();
    showNames(std::move(files), selectedName());
}

void FileListBox::refresh() {
    unread_ = false;
    unreadFiles_.clear();
    showNames(fileNamesOf(path_), selectedName());
}

void FileListBox::setPathUnread(const fs::path& dir, QStringList files) {
    path_ = dir;
    unreadFiles_ = std::move(files);
    filling_ = true;
    model_->setNames({});
    filling_ = false;
    unread_ = true;
}

void FileListBox::showUnread() {
    if (!unread_)
        return;
    unread_ = false;
    showNames(std::exchange(unreadFiles_, {}), {});
}

int FileListBox::count() const {
    return model_->rowCount();
}

QString FileListBox::text(int row) const {
    const QStringList& names = model_->names();
    return row >= 0 && row < names.size() ? names[row] : QString();
}

int FileListBox::findRow(const QString& name) const {
    return static_cast<int>(model_->names().indexOf(name));
}

int FileListBox::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void FileListBox::setCurrentRow(int row) {
    // As a list of items does it: the row becomes current and the one selected; -1 leaves
    // none.
    gw::ui::setCurrentRow(*this, row);
}

QString FileListBox::selectedName() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? text(current.row())
                                                                      : QString();
}

QRect FileListBox::rowRect(int row) {
    const QModelIndex index = model_->index(row, 0);
    scrollTo(index);
    return visualRect(index);
}

void FileListBox::showNames(QStringList files, const QString& keep) {
    const auto patterns = compilePattern(pattern_);
    QStringList names;
    names.reserve(files.size());
    for (QString& name : files)
        if (matchesAny(patterns, name))
            names.push_back(std::move(name));
    sortNames(names);

    filling_ = true;
    model_->setNames(std::move(names));
    const int kept = keep.isEmpty() ? -1 : findRow(keep);
    setCurrentRow(kept);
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
    return it ? fsPath(it->data(Qt::UserRole).toString()) : fs::path();
}

void DirListBox::open(int r) {
    if (r < 0)
        return;
    try {
        setPath(rowPath(r));
    } catch (const Failure& f) {
        emit failed(failureReport(f));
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
    files_.reset(); // a failed reading hands File1 nothing
    std::error_code ec;
    fs::path target = fs::absolute(dir, ec).lexically_normal();
    if (ec)
        throw fileFailure(ec, "open", ss(qsPath(dir)), dir);
    // "/home/user/" and "/home/user" are the same folder; keep the root's own separator.
    if (target.has_relative_path() && !target.has_filename())
        target = target.parent_path();
    if (!fs::is_directory(target, ec))
        throw Failure(err::PathNotFound,
                      "Path not found (could not open " + ss(qsPath(target)) + ")");
    // One reading for both lists: the files go to File1 through takeFiles().
    FolderListing listing = readFolder(target);
    QStringList subdirs = std::move(listing.folders);
    sortNames(subdirs);

    path_ = target;
    files_ = std::move(listing.files);
    QSignalBlocker block(this); // the rebuild is no choice of a row by the user
    clear();
    // The root as one row ("/", "C:\\"), then one row per folder down to the current one.
    fs::path walk = target.root_path();
    auto* rootItem = new QListWidgetItem(qsPath(walk), this);
    rootItem->setData(Qt::UserRole, qsPath(walk));
    int depth = 1;
    int currentRowIndex = 0;
    for (const fs::path& part : target.relative_path()) {
        walk /= part;
        auto* it = new QListWidgetItem(QString(depth * 2, ' ') + qsPath(part), this);
        it->setData(Qt::UserRole, qsPath(walk));
        it->setData(Qt::AccessibleTextRole, qsPath(part)); // heard without the indent
        currentRowIndex = row(it);
        ++depth;
    }
    for (const QString& name : subdirs) {
        auto* it = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
        it->setData(Qt::UserRole, qsPath(target / fsPath(name)));
        it->setData(Qt::AccessibleTextRole, name);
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
        add(fsPath(QDir::toNativeSeparators(v.rootPath())));
#else
    add("/");
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        // The kernel's own file systems are no place for a picture or a sound.
        if (root.startsWith("/proc") || root.startsWith("/sys") || root.startsWith("/dev") ||
            root.startsWith("/run"))
            continue;
        add(fsPath(root));
    }
    add(fsPath(QDir::homePath()));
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
        addItem(qsPath(r), qsPath(r));
    syncing_ = false;
}

fs::path DriveListBox::drive() const {
    return fsPath(currentData().toString());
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
