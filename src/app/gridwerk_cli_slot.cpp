/*
 * Turns the words of two command-line options into a checked slot and a checked colour, and maps a
 * slot to the path of its picture. slotPicturePath relies on slotFrom having run first: it takes a
 * kind other than car or track as sky and does not test the number again.
 */
#include "app/gridwerk_cli_slot.h"

#include "install/circuit_table.h"
#include "install/team_table.h"

#include <charconv>

namespace gw::cli {

SlotChoice slotFrom(const std::vector<std::string>& words) {
    SlotChoice c;
    c.kind = words.at(0);
    const std::string& n = words.at(1);
    const bool car = c.kind == "car";
    if (!car && c.kind != "track" && c.kind != "sky")
        throw CLI::ValidationError("--slot",
                                   "the slot is car ROW, track N or sky N, not \"" + c.kind + "\"");
    // Car rows count from 0, so the last is kRows - 1; circuits count from 1, so kRows itself is
    // the last.
    const int lo = car ? 0 : 1, hi = car ? TeamTable::kRows - 1 : CircuitTable::kRows;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), c.number);
    if (ec != std::errc() || end != n.data() + n.size() || c.number < lo || c.number > hi)
        throw CLI::ValidationError("--slot", std::string(car ? "the car row" : "the circuit") +
                                                 " must be " + std::to_string(lo) + " to " +
                                                 std::to_string(hi) + ", not \"" + n + "\"");
    return c;
}

Rgb8 colourFrom(const std::string& text) {
    Rgb8 c;
    std::uint8_t* parts[3] = {&c.r, &c.g, &c.b};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        unsigned v = 256;
        const auto [next, ec] = std::from_chars(p, end, v);
        const bool last = i == 2;
        // The number must end at a comma for the first two parts and at the end of the text for
        // the third, so "1,2" and "1,2,3," both fail. The test against end comes before *next is
        // read.
        if (ec != std::errc() || v > 255 || (last ? next != end : next == end || *next != ','))
            throw CLI::ValidationError("--transparent",
                                       "expected R,G,B of 0 to 255, got \"" + text + "\"");
        *parts[i] = static_cast<std::uint8_t>(v);
        p = next + (last ? 0 : 1);
    }
    return c;
}

std::string slotPicturePath(Session& s, const SlotChoice& c) {
    const EditorState& st = s.located();
    if (c.kind == "car")
        return carPicturePath(st.gamePaths().CarDir, carFileName(c.number));
    return circuitPicturePath(st.gamePaths().CircuitsDir,
                              c.kind == "track" ? trackFileName(c.number) : skyFileName(c.number));
}

} // namespace gw::cli
