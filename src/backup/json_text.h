#pragma once
// JSON for the backups' manifest, read and written without a JSON library's document tree:
// that tree allocates while it is destroyed, so running out of memory while the manifest is
// read or written would end the program instead of failing the action. The reader is the
// SAX parser of nlohmann/json feeding a small tree of our own; the writer writes such a tree.
// Either throws std::bad_alloc when memory runs out, which the caller reports as a failure.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw::json {

struct Value {
    enum class Kind { Null, Bool, Integer, Unsigned, Float, Text, Array, Object };
    Kind kind = Kind::Null;
    bool flag = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedValue = 0;
    double real = 0;
    std::string text;
    std::vector<Value> items;      ///< of an array; of an object, its fields' values
    std::vector<std::string> keys; ///< of an object, its fields' names, in their order

    /// The field `key` of an object, or nullptr (also for a value that is no object).
    const Value* find(std::string_view key) const noexcept;
};

/// A text that is not JSON, or one nested deeper than the manifest ever is.
struct SyntaxError {
    std::string what;
};

/// Parses `text`. Throws SyntaxError; std::bad_alloc when memory runs out.
Value parse(std::string_view text);

/// One field of an object being built: its name and its value.
struct Field;

/// The values of a tree to write.
Value null();
Value boolean(bool b);
Value number(std::uint64_t n);
Value text(std::string_view s);
/// A text, or null when there is none.
Value optionalText(const std::optional<std::string>& s);
/// A number, or null when there is none.
Value optionalNumber(const std::optional<std::uint64_t>& n);
Value array(std::vector<Value> items);
/// An object with `fields` in the order given: each record is written as its table of fields.
Value object(std::initializer_list<Field> fields);

struct Field {
    std::string_view key;
    Value value;
};

/// The text of `v`: one item or field a line, two blanks of indent a level, an empty array or
/// object as "[]" or "{}", and a newline at the end. Texts are written as quoted writes them.
std::string write(const Value& v);

/// `s` as a JSON string, quotes included. Bytes that are not UTF-8 are written as the
/// characters of the same number (as Latin-1 reads them), so the text is always valid JSON.
std::string quoted(std::string_view s);

} // namespace gw::json
