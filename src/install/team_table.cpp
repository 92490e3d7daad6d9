/*
 * Serves the twelve car rows from one fixed table and builds picture file names from a row's
 * index; lookups by index check the range first, so that a bad row throws instead of reading past
 * the table.
 */
#include "install/team_table.h"

#include "platform/failure.h"

namespace gw {

namespace {

// 0 to 99 with a leading zero, as the game names its picture files.
std::string twoDigits(int n) {
    // Holds for 0 to 99 only: 7 gives "07" and 11 gives "11", but 100 would give ':' as its first
    // character.
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

constexpr std::array<std::string_view, TeamTable::kRows> kTexts = {
    "WHEEL",  "BENNETON", "FERRARI", "WILLIAMS", "ARROWS", "FORTI",
    "LIGIER", "JORDAN",   "MCLAREN", "MINARDI",  "SAUBER", "TYRELL",
};

void requireRow(int index) {
    if (index < 0 || index >= TeamTable::kRows)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument (there is no car row " +
                          std::to_string(index) + "; the rows are 0 to 11)");
}

} // namespace

std::string_view TeamTable::text(int index) {
    requireRow(index);
    return kTexts[static_cast<std::size_t>(index)];
}

const std::array<std::string_view, TeamTable::kRows>& TeamTable::texts() noexcept {
    return kTexts;
}

std::string carFileName(int index) {
    requireRow(index);
    return "car" + twoDigits(index) + ".bmp";
}

std::string carPicturePath(const std::string& carDir, const std::string& carFile) {
    return carDir + carFile;
}

} // namespace gw
