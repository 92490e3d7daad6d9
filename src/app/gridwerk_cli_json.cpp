/*
 * Turns a JSON document whose strings may hold arbitrary bytes into valid UTF-8 text while keeping
 * the exact bytes of damaged fields. documentText sends the document through withNamesEscaped,
 * which rebuilds it recursively and puts percent-encoded copies beside the readable ones. isUtf8
 * and readableUtf8 both step through text with sequenceAt, so they agree on which bytes are bad.
 * No state is kept between calls, and the input document stays unchanged.
 */
#include "app/gridwerk_cli_json.h"

#include <cstdint>

namespace gw::cli {

namespace {

// The length of the well-formed UTF-8 sequence at `s[i]`, or 0 when there is none.
std::size_t sequenceAt(std::string_view s, std::size_t i) noexcept {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    // C0 and C1 could begin only overlong two-byte forms, so starting at C2 spares the overlong
    // test below a case for n == 2.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected here, before the loop could read past
    // it.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    }
    // E0 80 AF passes the bit checks but yields 0x2F, which fits in one byte, so it is refused.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF)
        return 0;
    return n;
}

} // namespace

bool isUtf8(std::string_view s) noexcept {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceAt(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string readableUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceAt(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Skipping one byte lets a good character after a broken sequence survive: E2 82 41
            // gives two U+FFFD and then "A".
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string percentBytes(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        // Where char is signed, E9 would be negative and index outside kHex; as unsigned it gives
        // "%E9".
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x21 && b <= 0x7E && b != '%') {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

nlohmann::json withNamesEscaped(const nlohmann::json& doc) {
    if (doc.is_string()) {
        const auto& text = doc.get_ref<const std::string&>();
        return isUtf8(text) ? doc : nlohmann::json(readableUtf8(text));
    }
    if (doc.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : doc)
            out.push_back(withNamesEscaped(item));
        return out;
    }
    if (!doc.is_object())
        return doc;
    nlohmann::json out = nlohmann::json::object();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string key = readableUtf8(it.key());
        const nlohmann::json& value = it.value();
        out[key] = withNamesEscaped(value);
        // The test reads the original value, because out[key] has already been made readable.
        if (value.is_string() && !isUtf8(value.get_ref<const std::string&>())) {
            out[key + "Bytes"] = percentBytes(value.get_ref<const std::string&>());
        } else if (value.is_array()) {
            nlohmann::json bytes = nlohmann::json::array();
            bool any = false;
            for (const auto& item : value) {
                if (item.is_string() && !isUtf8(item.get_ref<const std::string&>())) {
                    bytes.push_back(percentBytes(item.get_ref<const std::string&>()));
                    any = true;
                } else {
                    // Null keeps the indexes of both lists aligned: "a" followed by the byte E9
                    // gives [null, "%E9"].
                    bytes.push_back(nullptr);
                }
            }
            if (any)
                out[key + "Bytes"] = std::move(bytes);
        }
    }
    return out;
}

std::string documentText(const nlohmann::json& doc) {
    // Every text is UTF-8 by now; replacing is only the last guard against a throw.
    return withNamesEscaped(doc).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace gw::cli
