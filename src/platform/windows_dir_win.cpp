#include "platform/windows_dir.h"

#include <windows.h>

namespace gw {

std::string systemWindowsDirectory() {
    // The game's own lookup: a zeroed buffer of 145 characters, and only the characters that
    // the call says it wrote. A longer directory does not fit; the call then returns the size it
    // needs (more than the buffer), and nothing usable was written.
    constexpr UINT kBufferLength = 145;
    char buffer[kBufferLength] = {};
    const UINT n = GetWindowsDirectoryA(buffer, kBufferLength);
    if (n == 0 || n >= kBufferLength)
        return {};
    return std::string(buffer, n);
}

} // namespace gw
