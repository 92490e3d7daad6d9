// How the stand-in tools read their arguments: paths in either form, plain numbers.

#include "standin_tool.h"

#include <gtest/gtest.h>

namespace gw::sample {
namespace {

// A trailing separator is dropped, even a doubled one, except where it is the root itself: "C:\"
// becomes "C:/" and "/" stays "/".
TEST(StandinArguments, PathsArriveWithBackslashesOrAsHostPaths) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\F1RS\\f1datab\\voitures\\", "C:/F1RS/f1datab/voitures"},
        {"C:\\F1RS\\f1datab\\Circuits", "C:/F1RS/f1datab/Circuits"},
        {"/tmp/x y/voitures/", "/tmp/x y/voitures"},
        {"/tmp/a//", "/tmp/a"},
        {"car03.bmp", "car03.bmp"},
        {"C:\\", "C:/"},
        {"/", "/"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(argumentPath(in).generic_string(), out) << in;
}

// Both ends of the range count, so with 0 to 11 the text "11" is a number and "12" is not. A
// leading zero, a sign, a blank or a value too long for an int gives nullopt.
TEST(StandinArguments, NumbersArePlainDecimalsInTheirRange) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"0", 0},
        {"3", 3},
        {"11", 11},
        {"12", std::nullopt},
        {"03", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(plainNumber(text, 0, 11), value) << "[" << text << "]";
    // A lower limit above zero is checked too: "0" fails for 1 to 16.
    EXPECT_EQ(plainNumber("0", 1, 16), std::nullopt);
    EXPECT_EQ(plainNumber("16", 1, 16), 16);
}

} // namespace
} // namespace gw::sample
