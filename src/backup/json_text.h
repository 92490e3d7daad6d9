#pragma once
// JSON for the backups' manifest, read and written without a JSON library's document tree:
// that tree allocates while it is destroyed, so running out of memory while the manifest is
// read or written would end the program instead of failing the action. The reader is the
// SAX parser of nlohmann/json feeding a small tree of our own; the writer builds the text.

#include <cstdint>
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

/// `s` as a JSON string, quotes included. Bytes that are not UTF-8 are written as the
/// characters of the same number (as Latin-1 reads them), so the text is always valid JSON.
std::string quoted(std::string_view s);

} // namespace gw::json
