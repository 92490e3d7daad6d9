/*
 * Turns JSON text into a tree of Value and such a tree back into text. Reading runs nlohmann's SAX
 * parser, whose events Builder hangs into the tree; a handler that returns false stops the parse,
 * and parse then throws SyntaxError. Writing walks the tree recursively, with texts and field
 * names passing through quoted. An object keeps its names and values in two parallel vectors, so
 * index i of one belongs to index i of the other.
 */
#include "backup/json_text.h"

#include <nlohmann/json.hpp>

namespace gw::json {

namespace {

// Containers may nest 16 deep; opening a seventeenth fails the parse. This also bounds the
// recursion when writeInto walks a parsed tree.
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
    // The parser sends numbers with a minus sign here and other whole ones to number_unsigned, so
    // -1 becomes Integer and 1 becomes Unsigned.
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
    // Holds the name until the event for its value arrives; put or open then moves it into the
    // object.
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
        // The pointer stays good while the container is open: only the innermost one grows, so no
        // vector holding an open one reallocates. For [[1],[2]] the outer vector takes the second
        // list only after close has popped the first.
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

// Tells whether a sound multi-byte character starts at `at`, and sets `length` only then. For E2
// 82 AC the lead byte gives 2, the next (2 << 6) | 2 = 0x82, the last (0x82 << 6) | 0x2C = 0x20AC.
// ASCII is refused, so the caller handles it first.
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
    // The smallest code point that needs n bytes. E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong; surrogates are refused too, as UTF-8 has none.
    const std::uint32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    length = n;
    return true;
}

} // namespace

// A linear search; when a name is repeated the first field wins, since parsing keeps duplicates.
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

namespace gw::json {

namespace {

void newline(std::string& out, std::size_t depth) {
    out += '\n';
    out.append(2 * depth, ' ');
}

// Needs a name in keys for each item of an object. `depth` counts the enclosing containers: the
// root's fields are indented by 2 * 1 blanks, its closing bracket by none.
void writeInto(std::string& out, const Value& v, std::size_t depth) {
    switch (v.kind) {
    case Value::Kind::Null:
        out += "null";
        return;
    case Value::Kind::Bool:
        out += v.flag ? "true" : "false";
        return;
    case Value::Kind::Integer:
        out += std::to_string(v.integer);
        return;
    case Value::Kind::Unsigned:
        out += std::to_string(v.unsignedValue);
        return;
    case Value::Kind::Float:
        // nlohmann's dump gives digits that read back as the same double, where std::to_string
        // would stop at six decimals; infinities and NaN come out as null.
        out += nlohmann::json(v.real).dump();
        return;
    case Value::Kind::Text:
        out += json::quoted(v.text);
        return;
    case Value::Kind::Array:
    case Value::Kind::Object:
        break;
    }
    const bool isObject = v.kind == Value::Kind::Object;
    out += isObject ? '{' : '[';
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i > 0)
            out += ',';
        newline(out, depth + 1);
        if (isObject) {
            out += json::quoted(v.keys[i]);
            out += ": ";
        }
        writeInto(out, v.items[i], depth + 1);
    }
    if (!v.items.empty())
        newline(out, depth);
    out += isObject ? '}' : ']';
}

} // namespace

Value null() {
    return Value{};
}

Value boolean(bool b) {
    Value v;
    v.kind = Value::Kind::Bool;
    v.flag = b;
    return v;
}

// Unsigned is also the kind the parser gives a whole number without a minus sign, so a written
// number reads back alike.
Value number(std::uint64_t n) {
    Value v;
    v.kind = Value::Kind::Unsigned;
    v.unsignedValue = n;
    return v;
}

Value text(std::string_view s) {
    Value v;
    v.kind = Value::Kind::Text;
    v.text = s;
    return v;
}

Value optionalText(const std::optional<std::string>& s) {
    return s ? text(*s) : null();
}

Value optionalNumber(const std::optional<std::uint64_t>& n) {
    return n ? number(*n) : null();
}

Value array(std::vector<Value> items) {
    Value v;
    v.kind = Value::Kind::Array;
    v.items = std::move(items);
    return v;
}

Value object(std::initializer_list<Field> fields) {
    Value v;
    v.kind = Value::Kind::Object;
    v.keys.reserve(fields.size());
    v.items.reserve(fields.size());
    // The values are copied, since an initializer_list gives only const access to its elements.
    for (const Field& f : fields) {
        v.keys.emplace_back(f.key);
        v.items.push_back(f.value);
    }
    return v;
}

std::string write(const Value& v) {
    std::string out;
    writeInto(out, v, 0);
    out += '\n';
    return out;
}

} // namespace gw::json
