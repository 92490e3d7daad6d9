/*
 * Lists one folder without descending into it, marking each entry as folder, regular file or
 * neither; a link is neither. A folder that cannot be opened gives the same empty list as an empty
 * one.
 */
#include "backup/folder_listing.h"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace gw {

std::vector<FolderEntry> folderEntries(const std::filesystem::path& dir) {
    std::vector<FolderEntry> out;
#ifdef _WIN32
    // The Windows build runs no out-of-memory tests; its iterator reports failure by throwing.
    try {
        for (const auto& e : std::filesystem::directory_iterator(dir))
            out.push_back({e.path().filename().string(), e.is_directory() && !e.is_symlink(),
                           e.is_regular_file() && !e.is_symlink()});
    } catch (const std::filesystem::filesystem_error&) {
    }
#else
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return out;
    // Closes the folder on every way out, also when adding an entry throws for lack of memory.
    struct Closer {
        DIR* d;
        ~Closer() { ::closedir(d); }
    } closer{d};
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry entry{name, e->d_type == DT_DIR, e->d_type == DT_REG};
        // Some file systems give no type here. lstat looks at a link itself, and if it fails the
        // entry is still listed, as neither kind.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::lstat((dir / name).c_str(), &st) == 0) {
                entry.folder = S_ISDIR(st.st_mode);
                entry.regular = S_ISREG(st.st_mode);
            }
        }
        out.push_back(std::move(entry));
    }
#endif
    return out;
}

} // namespace gw
