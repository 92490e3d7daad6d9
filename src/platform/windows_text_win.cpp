#include "platform/windows_text.h"

#include <windows.h>

namespace gw {

namespace {

std::wstring wideIn(UINT codePage, DWORD flags, std::string_view text) {
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), length, wide.data(), n);
    return wide;
}

} // namespace

std::wstring wideFromText(std::string_view text) {
    // Strict UTF-8 first: a name of the code page ("F1 \xC9dition") is almost never also
    // valid UTF-8, and read that way it still names the folder the game's files name.
    if (std::wstring wide = wideIn(CP_UTF8, MB_ERR_INVALID_CHARS, text); !wide.empty())
        return wide;
    return wideIn(CP_ACP, 0, text);
}

std::string utf8FromWide(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), n, nullptr, nullptr);
    return text;
}

std::string utf8FromAnsi(std::string_view text) {
    return utf8FromWide(wideIn(CP_ACP, 0, text));
}

} // namespace gw
