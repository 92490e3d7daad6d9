#pragma once
// The command line's JSON output holds names of the player's files, which on Linux are bytes
// and need not be UTF-8 (a folder named in Latin-1 by an old installer). JSON text must be
// UTF-8, so such a name is written twice: in its own field readable, each byte that is not
// UTF-8 shown as U+FFFD, and in a field of the same name with "Bytes" appended exactly,
// percent-encoded, so a script gets the very bytes back.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gw::cli {

/// True when `s` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view s) noexcept;

/// `s` with every byte that is not part of a well-formed UTF-8 sequence replaced by U+FFFD.
std::string readableUtf8(std::string_view s);

/// `s` percent-encoded: every byte outside printable ASCII (0x21 to 0x7E), and "%" itself,
/// as "%" and two upper-case hexadecimal digits; the rest as it is. Reversed by any
/// percent-decoder that yields bytes (Python's urllib.parse.unquote_to_bytes).
std::string percentBytes(std::string_view s);

/// `doc` made safe to write: an object's text field K that is not UTF-8 becomes
/// readableUtf8 and gets a sibling "KBytes" with percentBytes; a list field K holding such
/// texts gets a sibling "KBytes" list of the same length, null where a text is UTF-8. Texts
/// elsewhere (an object's name, a list inside a list) are made readable only.
nlohmann::json withNamesEscaped(const nlohmann::json& doc);

/// `doc` as the text the command line prints (indented by 2, no final line end). Never fails
/// over the bytes of a name.
std::string documentText(const nlohmann::json& doc);

} // namespace gw::cli
