#pragma once
// Decimal numbers as the sound panel and the sound options file write them: an optional
// sign, digits, an optional decimal point and fraction. The value is rounded to a whole
// number with a fraction of exactly one half going to the even neighbour. Digits are read
// exactly, so a long digit string neither overflows nor loses the half.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gw {

struct DecimalScan {
    /// Characters of the number, from the start of the text (0 when there is none).
    std::size_t length = 0;
    /// The rounded value. A magnitude beyond 10^18 is held as +/- 10^18, which is outside
    /// every field's range, so range checks still fail for it.
    std::int64_t rounded = 0;
};

/// Reads a number at the start of `text` after any blanks (spaces and tabs), stopping at the
/// first character that cannot continue it. Text that does not begin with a number gives
/// length 0 and value 0. Never fails.
DecimalScan scanDecimal(std::string_view text);

/// The rounded value when the whole text, blanks around it aside, is one number; nullopt for
/// anything else (empty, "1e3", "0x10", "12abc", "."). Never fails.
std::optional<std::int64_t> parseWholeDecimal(std::string_view text);

} // namespace gw
