/*
 * Turns decimal text into a whole number with integer arithmetic alone. scanDecimal moves one
 * index over blanks, sign, digits and fraction, and parseWholeDecimal accepts its result when
 * nothing but blanks follows.
 */
#include "sounds/decimal_scan.h"

namespace gw {

namespace {

// The digit loop compares with a tenth of this before it multiplies, so the product stays far
// inside 64 bits.
constexpr std::int64_t kCap = 1'000'000'000'000'000'000; // 10^18

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

DecimalScan scanDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t whole = 0;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        // Once ten times the value reaches the cap, the true value is at least the cap.
        whole = whole >= kCap / 10 ? kCap : whole * 10 + (text[i] - '0');
    }
    // The tenths digit and one flag are enough to round: 2.5 is a tie and stays 2, 3.5 is a tie
    // and becomes 4, 2.51 lies above the tie and becomes 3.
    int firstFraction = 0;    // the tenths digit
    bool restNonZero = false; // any non-zero digit after the tenths
    std::size_t end = i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t fractionDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits) {
            if (fractionDigits == 0)
                firstFraction = text[i] - '0';
            else if (text[i] != '0')
                restNonZero = true;
        }
        digits += fractionDigits;
        // "5." and ".5" count as numbers, but a lone point has no digit on either side and is
        // refused below.
        if (digits > 0)
            end = i;
    }
    if (digits == 0)
        return {};

    const bool tie = firstFraction == 5 && !restNonZero;
    const bool up =
        firstFraction > 5 || (firstFraction == 5 && restNonZero) || (tie && whole % 2 != 0);
    if (up && whole < kCap)
        ++whole;
    return {end, negative ? -whole : whole};
}

std::optional<std::int64_t> parseWholeDecimal(std::string_view text) {
    DecimalScan s = scanDecimal(text);
    if (s.length == 0)
        return std::nullopt;
    for (std::size_t i = s.length; i < text.size(); ++i)
        if (!isBlank(text[i]))
            return std::nullopt;
    return s.rounded;
}

} // namespace gw
