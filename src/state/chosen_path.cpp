/*
 * Joins a folder and a file name, and adds a missing file ending.
 */
#include "state/chosen_path.h"

namespace gw {

std::string chosenPath(const std::string& dir, const std::string& name, char separator) {
    // The empty test must come first, since back() needs a character; an empty dir gives separator
    // + name.
    if (!dir.empty() && (dir.back() == separator || dir.back() == '\\' || dir.back() == '/'))
        return dir + name;
    return dir + separator + name;
}

char hostSeparator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string ensureEnding(const std::string& path, const std::string& ending) {
    if (path.size() >= ending.size() &&
        path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
        return path;
    return path + ending;
}

} // namespace gw
