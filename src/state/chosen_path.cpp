/*
 * Joins a chosen folder and name by text alone, without asking the file system whether the result
 * exists.
 */
#include "state/chosen_path.h"

#include <cctype>

namespace gw {

namespace {

// "/x" on a host with "/"; "C:\x", "C:/x", "\\server\x" or "\x" with "\".
bool absoluteName(const std::string& name, char separator) {
    if (name.empty())
        return false;
    if (separator == '/')
        return name.front() == '/';
    if (name.front() == '\\' || name.front() == '/')
        return true;
    // The size test keeps the indexing in range. "C:x" fails at name[2], so it is joined to the
    // folder like a plain name.
    return name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) &&
           name[1] == ':' && (name[2] == '\\' || name[2] == '/');
}

} // namespace

std::string chosenPath(const std::string& dir, const std::string& name, char separator) {
    if (absoluteName(name, separator))
        return name;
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
    // The size test comes first because the subtraction would wrap around for a path shorter than
    // the ending.
    if (path.size() >= ending.size() &&
        path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
        return path;
    return path + ending;
}

} // namespace gw
