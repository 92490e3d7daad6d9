#pragma once
// Shared by the Windows tests: the helper program built beside them, a copy of it in a folder
// whose name has blanks, and names that no other test process uses at the same time.

#include "test_support.h"

#include <filesystem>
#include <string>
#include <vector>
#include <windows.h>

namespace gw::test {

/// window_helper.exe in the folder of the running test program.
inline std::filesystem::path helperExe() {
    char buf[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, buf, MAX_PATH);
    return std::filesystem::path(buf).parent_path() / "window_helper.exe";
}

/// The helper copied to dir/"Tool Folder"/"window helper.exe", as a game folder with blanks.
inline std::filesystem::path helperWithBlanks(const TempDir& dir) {
    const auto folder = dir / "Tool Folder";
    std::filesystem::create_directories(folder);
    const auto copy = folder / "window helper.exe";
    std::filesystem::copy_file(helperExe(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    return copy;
}

/// A window title of this process alone (CTest runs test cases side by side).
inline std::string uniqueTitle(const std::string& stem) {
    return stem + "-" + std::to_string(GetCurrentProcessId());
}

/// The lines of a text file written by the helper.
inline std::vector<std::string> linesOf(const std::filesystem::path& p) {
    std::vector<std::string> lines;
    std::string text = readText(p), line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace gw::test
