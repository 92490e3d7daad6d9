/*
 * Turns JSON text into a tree of Value and writes single strings back as JSON. The parser calls
 * the Builder once for each value, key and bracket; the Builder hangs each value under the
 * innermost open container and returns false to stop the parse. parse then either hands out the
 * finished root or throws the stored message. Writing is separate: quoted copies well-formed UTF-8
 * through and escapes what JSON would not accept.
 */
#include "backup/json_text.h"

#include <nlohmann/json.hpp>

namespace gw::json {

namespace {

// Counts containers open at once: sixteen nested arrays or objects pass, the seventeenth is
// refused. This also bounds the recursion when a tree is destroyed.
constexpr std::size_t kMaxDepth = 16;

// Builds our tree from the parser's events; a stack of the values being filled.
class Builder {
  public:
    using nj = nlohmann::json;

    bool null() { return put(Value{}); }
    bool boolean(bool b) {
        Value v;
        v.kind = Value::Kind::Bool;
        v.flag = b;
        return put(std::move(v));
    }
    bool number_integer(nj::number_integer_t n) {
        Value v;
        v.kind = Value::Kind::Integer;
        v.integer = n;
        return put(std::move(v));
    }
    bool number_unsigned(nj::number_unsigned_t n) {
        Value v;
        v.kind = Value::Kind::Unsigned;
        v.unsignedValue = n;
        return put(std::move(v));
    }
    bool number_float(nj::number_float_t d, const nj::string_t&) {
        Value v;
        v.kind = Value::Kind::Float;
        v.real = d;
        return put(std::move(v));
    }
    bool string(nj::string_t& s) {
        Value v;
        v.kind = Value::Kind::Text;
        v.text = std::move(s);
        return put(std::move(v));
    }
    bool binary(nj::binary_t&) { return fail("binary data"); }
    bool start_object(std::size_t) { return open(Value::Kind::Object); }
    // Held only until the value arrives: put or open moves it into the parent before a nested
    // object can deliver keys of its own.
    bool key(nj::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::Kind::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return fail(e.what());
    }

    Value result() { return std::move(root_); }
    const std::string& error() const { return error_; }

  private:
    bool fail(std::string what) {
        error_ = std::move(what);
        return false;
    }
    Value* current() { return open_.empty() ? nullptr : open_.back(); }
    // Without an open container the value is the whole document. In an object, name and value are
    // appended together, so keys[i] always belongs to items[i]; in an array keys stays empty.
    bool put(Value v) {
        Value* c = current();
        if (!c) {
            root_ = std::move(v);
            return true;
        }
        if (c->kind == Value::Kind::Object)
            c->keys.push_back(std::move(key_));
        c->items.push_back(std::move(v));
        return true;
    }
    bool open(Value::Kind kind) {
        if (open_.size() >= kMaxDepth)
            return fail("nested too deep");
        Value v;
        v.kind = kind;
        Value* c = current();
        Value* placed = nullptr;
        if (!c) {
            root_ = std::move(v);
            placed = &root_;
        } else {
            if (c->kind == Value::Kind::Object)
                c->keys.push_back(std::move(key_));
            c->items.push_back(std::move(v));
            placed = &c->items.back();
        }
        // The pointer stays valid while it is on the stack: a parent's items grow only when that
        // parent is the innermost container, and by then its earlier children have been popped.
        open_.push_back(placed);
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Value root_;
    std::vector<Value*> open_; ///< the containers being filled; each is the last of its parent
    std::string key_;
    std::string error_;
};

// Checks for one multi-byte UTF-8 character at `at` and sets `length` only on success. For C3 A9
// the lead byte gives 3 and the next adds six bits: 3 * 64 + 0x29 = 0xE9. ASCII is refused here,
// as quoted handles it earlier.
bool utf8Sequence(std::string_view s, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
    } else {
        return false;
    }
    if (at + n > s.size())
        return false;
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // Refuses a character written in more bytes than it needs, such as E0 80 80, and the
    // surrogates, which UTF-8 may not encode.
    const std::uint32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    length = n;
    return true;
}

} // namespace

// A linear search; when a name occurs twice, the first one wins. The pointer lasts only as long as
// this Value and its items are unchanged.
const Value* Value::find(std::string_view key) const noexcept {
    if (kind != Kind::Object)
        return nullptr;
    for (std::size_t i = 0; i < keys.size() && i < items.size(); ++i)
        if (keys[i] == key)
            return &items[i];
    return nullptr;
}

Value parse(std::string_view text) {
    Builder b;
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b);
    if (!ok)
        throw SyntaxError{b.error().empty() ? "it is not JSON" : b.error()};
    return b.result();
}

std::string quoted(std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (utf8Sequence(s, i, n)) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        } else {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        ++i;
    }
    out += '"';
    return out;
}

} // namespace gw::json
