#include "state/ubi_ini.h"

#include "platform/failure.h"
#include "state/game_paths.h"

#include <string_view>

#ifdef _WIN32
#include "platform/windows_text.h"
#endif

namespace gw {

namespace {
constexpr std::string_view kKey = "Directory=";
}

std::string findDirectoryItem(std::string_view text, const std::string& shown) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(",\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view item = text.substr(start, end - start);
        // As the game's own delimited-text reading does: leading blanks dropped, an item in
        // double quotes taken without them.
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
            item.remove_prefix(1);
        if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
            item = item.substr(1, item.size() - 2);
        if (item.substr(0, kKey.size()) == kKey)
            return std::string(item.substr(kKey.size()));
        start = end + 1;
    }
    throw Failure(err::PastEnd,
                  "Input past end of file: " + shown +
                      " has no \"Directory=\" entry naming the game's folder",
                  shown);
}

std::string ubiIniPath(const std::string& windowsDir) {
    return windowsDir + "\\ubisoft\\Ubi.ini";
}

std::string locateCarDir(const HostPaths& paths) {
    const std::string iniText = ubiIniPath(paths.windowsDirectory());
    const FileRef ini = paths.file(iniText);
    // Bounded: a Ubi.ini of more than a few lines is not the game maker's.
    const auto bytes = readSmallFile(ini);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
#ifdef _WIN32
    // The game's installer writes the folder in the ANSI code page; the core's texts are
    // UTF-8, as the window, the messages and the file system's wide names take them.
    return carDirFromGameDir(utf8FromAnsi(findDirectoryItem(text, ini.shown)));
#else
    return carDirFromGameDir(findDirectoryItem(text, ini.shown));
#endif
}

} // namespace gw
