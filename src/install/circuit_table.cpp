/*
 * Turns a list row or a circuit number into its text, number or picture file names, with one
 * constant table as the only data. Rows count from 0 and circuits from 1, and each numbering has
 * its own range check that throws before the value is used. A row has to pass through
 * circuitNumber before it names a picture: row 3 given directly would name circuit 3's files, not
 * circuit 4's.
 */
#include "install/circuit_table.h"

#include "platform/failure.h"

namespace gw {

namespace {

// 0 to 99 with a leading zero, as the game names its picture files.
std::string twoDigits(int n) {
    // Quotient and remainder become the two characters: 7 gives "07", 16 gives "16".
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

constexpr std::array<std::string_view, CircuitTable::kRows> kTexts = {
    "01 - MELBOURNE", "02 - INTERLAGOS",  "03 - BUENOS AIRES", "04 - NURBURGRING",
    "05 - IMOLA",     "06 - MONACO",      "07 - SPAIN",        "08 - MONTREAL",
    "09 - FRANCE",    "10 - SILVERSTONE", "11 - HOCKENHEIM",   "12 - HUNGARY",
    "13 - BELGIUM",   "14 - MONZA",       "15 - ESTORIL",      "16 - SUZUKA",
};

void requireRow(int row) {
    if (row < 0 || row >= CircuitTable::kRows)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument (there is no circuit row " +
                          std::to_string(row) + "; the rows are 0 to 15)");
}

void requireCircuit(int circuit) {
    if (circuit < 1 || circuit > CircuitTable::kRows)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument (there is no circuit " +
                          std::to_string(circuit) + "; the circuits are 1 to 16)");
}

} // namespace

std::string_view CircuitTable::text(int row) {
    requireRow(row);
    // The check has to come first: operator[] tests no bounds, and a negative row would become a
    // huge index in the cast.
    return kTexts[static_cast<std::size_t>(row)];
}

const std::array<std::string_view, CircuitTable::kRows>& CircuitTable::texts() noexcept {
    return kTexts;
}

int CircuitTable::circuitNumber(int row) {
    requireRow(row);
    return row + 1;
}

std::string trackFileName(int circuit) {
    requireCircuit(circuit);
    return "track" + twoDigits(circuit) + ".bmp";
}

std::string skyFileName(int circuit) {
    requireCircuit(circuit);
    return "skylin" + twoDigits(circuit) + ".bmp";
}

std::string circuitPicturePath(const std::string& circuitsDir, const std::string& file) {
    return circuitsDir + "\\" + file;
}

} // namespace gw
