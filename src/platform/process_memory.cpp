/*
 * Reads memory counts from the kernel's smaps_rollup text, and hands freed heap pages back to the
 * system. currentProcessMemory loads the text and parseSmapsRollup picks out the fields, with a
 * fresh scan from the top for each, so their order does not matter.
 */
#include "platform/process_memory.h"

#include <cstdio>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gw {

namespace {

// The value of "Name:   1234 kB" lines; false when the line is there but malformed or absent.
bool fieldKb(std::string_view text, std::string_view name, std::uint64_t& out) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Moved on before the tests, so that continue goes to the next line.
        at = end + 1;
        // The colon must follow the name directly, so "Pss" does not match a "Pss_Dirty:" line.
        // The length test comes first and keeps line[name.size()] in range.
        if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
            line[name.size()] != ':')
            continue;
        line.remove_prefix(name.size() + 1);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        std::uint64_t v = 0;
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
            v = v * 10 + static_cast<std::uint64_t>(line[digits++] - '0');
        line.remove_prefix(digits);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        // Digits are counted instead of testing v, so "0 kB" is a valid zero while a line without
        // a number is refused.
        if (digits == 0 || line.substr(0, 2) != "kB")
            return false;
        out = v;
        return true;
    }
    return false;
}

} // namespace

std::optional<ProcessMemory> parseSmapsRollup(std::string_view text) {
    ProcessMemory m;
    // One field that fails discards the whole result, so a caller never sees a half-filled one.
    if (!fieldKb(text, "Rss", m.residentKb) || !fieldKb(text, "Pss", m.proportionalKb) ||
        !fieldKb(text, "Private_Clean", m.privateCleanKb) ||
        !fieldKb(text, "Private_Dirty", m.privateDirtyKb) ||
        !fieldKb(text, "Anonymous", m.anonymousKb))
        return std::nullopt;
    return m;
}

std::optional<ProcessMemory> currentProcessMemory() noexcept {
#ifdef __linux__
    // Growing the string can throw, and an exception leaving a noexcept function would end the
    // program.
    try {
        std::FILE* f = std::fopen("/proc/self/smaps_rollup", "re");
        if (f == nullptr)
            return std::nullopt;
        // The file reports no length; it is a few hundred bytes.
        std::string text;
        char buffer[1024];
        std::size_t n = 0;
        // The size test stops the loop once 65536 bytes are held.
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < 65536)
            text.append(buffer, n);
        std::fclose(f);
        return parseSmapsRollup(text);
    } catch (...) {
        return std::nullopt;
    }
#else
    return std::nullopt;
#endif
}

void returnFreedMemory() noexcept {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace gw
