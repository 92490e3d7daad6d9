#include "platform/folder_matches.h"

#include <algorithm>
#include <system_error>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gw {
namespace fs = std::filesystem;

namespace {

// Letter case folded as the game's names need it (ASCII), without the locale's look-ups.
char fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names compared without regard to case: <0, 0 or >0.
int compareFolded(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = fold(a[i]), y = fold(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The first eight letters of a name without case, as a number that sorts as they do.
std::uint64_t foldedKey(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < name.size() ? static_cast<unsigned char>(fold(name[i])) : 0u);
    return key;
}

// An entry of a folder against a name: by their keys, then by all their letters.
bool before(std::uint64_t key, std::string_view name, std::uint64_t otherKey,
            std::string_view other) {
    return key != otherKey ? key < otherKey : compareFolded(name, other) < 0;
}

void appendPart(std::string& at, std::string_view part) {
    if (!at.empty() && at.back() != '/')
        at += '/';
    at += part;
}

} // namespace

void FolderMatches::Handle::reset() noexcept {
#ifndef _WIN32
    if (fd >= 0) {
        ::close(fd);
    }
#endif
    fd = -1;
}

std::string_view FolderMatches::Node::name(std::uint32_t at) const {
    return std::string_view(names.data() + at); // each name is followed by a NUL
}

// The sub-folder of `node` named `part`: as written when it was seen, else in another case
// when the last listing showed the name as written was not there; kNone when neither.
std::uint32_t FolderMatches::remembered(const Node& node, std::string_view part) {
    const std::uint64_t key = foldedKey(part);
    auto it = std::lower_bound(
        node.order.begin(), node.order.end(), part,
        [&](Node::Entry e, std::string_view p) { return before(e.key, node.name(e), key, p); });
    std::uint32_t first = kNone;
    for (; it != node.order.end() && it->key == key && compareFolded(node.name(*it), part) == 0;
         ++it) {
        if (node.name(*it) == part)
            return it->at;
        if (first == kNone)
            first = it->at;
    }
    return node.listed ? first : kNone;
}

// Notes a sub-folder seen by its exact name; its offset.
std::uint32_t FolderMatches::add(Node& node, std::string_view name) {
    const std::uint64_t key = foldedKey(name);
    auto it = std::lower_bound(
        node.order.begin(), node.order.end(), name,
        [&](Node::Entry e, std::string_view p) { return before(e.key, node.name(e), key, p); });
    for (auto same = it; same != node.order.end() && compareFolded(node.name(*same), name) == 0;
         ++same)
        if (node.name(*same) == name)
            return same->at;
    const auto at = static_cast<std::uint32_t>(node.names.size());
    node.names.append(name);
    node.names.push_back('\0');
    node.order.insert(it, {key, at, static_cast<std::uint32_t>(name.size())});
    return at;
}

// What is known of a sub-folder, made when first needed (most folders listed are never
// looked into).
FolderMatches::Node* FolderMatches::childOf(Node& node, std::uint32_t at) {
    for (auto& [offset, child] : node.known)
        if (offset == at)
            return child.get();
    node.known.emplace_back(at, std::make_unique<Node>());
    return node.known.back().second.get();
}

// One part in the folder `at`, appended to it: the entry as written when it is there (one
// look), else the folder remembered in another case when it is still there (one look), else
// the entry the folder's listing shows in another case. A listing replaces what was known of
// the folder's sub-folders by the ones it shows (keeping what is known of each); files are
// not remembered. `node` follows to the folder matched, or becomes null at a file.
FolderMatches::Step FolderMatches::matchOne(Node*& node, std::string& at, const std::string& part) {
    std::error_code ec;
    std::string exact = at;
    appendPart(exact, part);
    const fs::file_status st = fs::symlink_status(exact, ec);
    if (fs::exists(st)) {
        const bool folder =
            fs::is_directory(st) || (fs::is_symlink(st) && fs::is_directory(exact, ec));
        node = folder && node ? childOf(*node, add(*node, part)) : nullptr;
        at = std::move(exact);
        return Step::Matched;
    }
    if (node) {
        if (const std::uint32_t seen = remembered(*node, part); seen != kNone) {
            std::string other = at;
            appendPart(other, node->name(seen));
            if (fs::exists(fs::symlink_status(other, ec))) {
                node = childOf(*node, seen);
                at = std::move(other);
                return Step::Matched;
            }
        }
    }
#ifdef _WIN32
    // Windows matches names without regard to case itself; this is never reached there.
    return Step::NoMatch;
#else
    DIR* dir = ::opendir(at.empty() ? "." : at.c_str());
    if (dir == nullptr)
        return errno == ENOENT || errno == ENOTDIR ? Step::FolderGone : Step::NoMatch;
    ++listings_;
    std::string found;
    bool foundFolder = false;
    Node fresh;
    fresh.listed = true;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name(e->d_name);
        if (name == "." || name == "..")
            continue;
        bool isFolder = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat target {};
            isFolder =
                ::fstatat(::dirfd(dir), e->d_name, &target, 0) == 0 && S_ISDIR(target.st_mode);
        }
        if (found.empty() && name.size() == part.size() && compareFolded(name, part) == 0) {
            found = name;
            foundFolder = isFolder;
        }
        if (isFolder) {
            fresh.order.push_back({foldedKey(name), static_cast<std::uint32_t>(fresh.names.size()),
                                   static_cast<std::uint32_t>(name.size())});
            fresh.names.append(name);
            fresh.names.push_back('\0');
        }
    }
    ::closedir(dir);
    if (node) {
        std::sort(fresh.order.begin(), fresh.order.end(), [&](Node::Entry a, Node::Entry b) {
            if (a.key != b.key)
                return a.key < b.key;
            const int c = compareFolded(fresh.name(a), fresh.name(b));
            return c != 0 ? c < 0 : fresh.name(a) < fresh.name(b);
        });
        // What was known of a folder still there stays known.
        for (auto& [offset, child] : node->known) {
            const std::uint32_t now = remembered(fresh, node->name(offset));
            if (now != kNone && fresh.name(now) == node->name(offset))
                fresh.known.emplace_back(now, std::move(child));
        }
        *node = std::move(fresh);
    }
    if (found.empty())
        return Step::NoMatch;
    Node* next = nullptr;
    if (node && foundFolder)
        if (const std::uint32_t c = remembered(*node, found); c != kNone)
            next = childOf(*node, c);
    node = next;
    appendPart(at, found);
    return Step::Matched;
#endif
}

// The base folder's handle, opened when first needed and opened again when its path no
// longer leads to the folder held (one look at the path); -1 when it cannot be had.
int FolderMatches::heldOpen(Base& base, const std::string& path) {
#ifndef _WIN32
    if (path.empty())
        return -1;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        base.handle.reset();
        return -1;
    }
    if (base.handle.fd >= 0 && base.handle.device == st.st_dev && base.handle.inode == st.st_ino)
        return base.handle.fd;
    base.handle.reset();
    const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    base.handle.fd = fd;
    base.handle.device = st.st_dev;
    base.handle.inode = st.st_ino;
    return fd;
#else
    (void)base;
    (void)path;
    return -1;
#endif
}

// Whether `part` is in the folder at `at` spelt as written: looked up from the base's handle
// when there is one (`at` is below the base, whose path is `baseSize` long), so that the
// kernel walks only the folders below it, else at the whole path.
bool FolderMatches::thereAsWritten(int baseFd, std::size_t baseSize, const std::string& at,
                                   const std::string& part) {
    std::string exact = at;
    appendPart(exact, part);
#ifndef _WIN32
    const std::size_t below = baseSize > 0 && exact[baseSize - 1] == '/' ? baseSize : baseSize + 1;
    if (baseFd >= 0 && exact.size() > below && exact[below - 1] == '/') {
        struct stat st {};
        return ::fstatat(baseFd, exact.c_str() + below, &st, AT_SYMLINK_NOFOLLOW) == 0;
    }
#endif
    std::error_code ec;
    return fs::exists(fs::symlink_status(exact, ec));
}

fs::path FolderMatches::resolve(const fs::path& base, const std::vector<std::string>& parts) {
    const std::lock_guard lock(mutex_);
    for (int attempt = 0;; ++attempt) {
        Base& known = bases_[base.string()];
        Node* node = &known.node;
        std::string at = base.string();
        const std::size_t baseSize = at.size();
        int baseFd = -2; // not looked at yet: only paths through what is remembered need it
        std::size_t i = 0;
        // The folders remembered from earlier paths, without a look at the disk.
        for (; i + 1 < parts.size(); ++i) {
            const std::uint32_t c = remembered(*node, parts[i]);
            if (c == kNone)
                break;
            // A folder remembered in another case stands for this part only while none is
            // spelt as written: one made since the listing is preferred, as the disk is.
            if (node->name(c) != parts[i]) {
                if (baseFd == -2)
                    baseFd = heldOpen(known, at.substr(0, baseSize));
                if (thereAsWritten(baseFd, baseSize, at, parts[i]))
                    break;
            }
            appendPart(at, node->name(c));
            node = childOf(*node, c);
        }
        const bool usedMemory = i > 0;
        bool gone = false;
        for (; i < parts.size(); ++i) {
            const Step step = matchOne(node, at, parts[i]);
            if (step == Step::Matched)
                continue;
            gone = step == Step::FolderGone;
            for (; i < parts.size(); ++i)
                appendPart(at, parts[i]);
            break;
        }
        // A remembered folder that is no longer there: read everything afresh, once.
        if (gone && usedMemory && attempt == 0) {
            bases_.clear();
            continue;
        }
        return fs::path(std::move(at));
    }
}

void FolderMatches::clear() {
    const std::lock_guard lock(mutex_);
    bases_.clear();
}

long FolderMatches::listings() const {
    const std::lock_guard lock(mutex_);
    return listings_;
}

} // namespace gw
