/*
 * Pins the circuit table to literal values: each row's list text, its circuit number and the two
 * picture file names made from that number. Rows count from 0 and circuits from 1, so the
 * parameterised cases pair row r with circuit r + 1. The remaining tests compare the whole list
 * with the row lookup, check how a folder and a file name are joined, and try values just outside
 * both ranges.
 */
#include "install/circuit_table.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

struct CircuitCase {
    int row;
    const char* text;
    int circuit;
    const char* track;
    const char* sky;
};

class CircuitTableRows : public ::testing::TestWithParam<CircuitCase> {};

// File names are looked up with the expected circuit, not the number the table returned, so a
// wrong number fails its own check without upsetting the other two.
TEST_P(CircuitTableRows, TextNumberAndPictureFilesOfRow) {
    const auto& c = GetParam();
    EXPECT_EQ(CircuitTable::text(c.row), c.text);
    EXPECT_EQ(CircuitTable::circuitNumber(c.row), c.circuit);
    EXPECT_EQ(trackFileName(c.circuit), c.track);
    EXPECT_EQ(skyFileName(c.circuit), c.sky);
}

// Numbers are padded to two digits: row 8 gives track09.bmp and row 9 gives track10.bmp.
INSTANTIATE_TEST_SUITE_P(
    AllRows, CircuitTableRows,
    ::testing::Values(CircuitCase{0, "01 - MELBOURNE", 1, "track01.bmp", "skylin01.bmp"},
                      CircuitCase{1, "02 - INTERLAGOS", 2, "track02.bmp", "skylin02.bmp"},
                      CircuitCase{2, "03 - BUENOS AIRES", 3, "track03.bmp", "skylin03.bmp"},
                      CircuitCase{3, "04 - NURBURGRING", 4, "track04.bmp", "skylin04.bmp"},
                      CircuitCase{4, "05 - IMOLA", 5, "track05.bmp", "skylin05.bmp"},
                      CircuitCase{5, "06 - MONACO", 6, "track06.bmp", "skylin06.bmp"},
                      CircuitCase{6, "07 - SPAIN", 7, "track07.bmp", "skylin07.bmp"},
                      CircuitCase{7, "08 - MONTREAL", 8, "track08.bmp", "skylin08.bmp"},
                      CircuitCase{8, "09 - FRANCE", 9, "track09.bmp", "skylin09.bmp"},
                      CircuitCase{9, "10 - SILVERSTONE", 10, "track10.bmp", "skylin10.bmp"},
                      CircuitCase{10, "11 - HOCKENHEIM", 11, "track11.bmp", "skylin11.bmp"},
                      CircuitCase{11, "12 - HUNGARY", 12, "track12.bmp", "skylin12.bmp"},
                      CircuitCase{12, "13 - BELGIUM", 13, "track13.bmp", "skylin13.bmp"},
                      CircuitCase{13, "14 - MONZA", 14, "track14.bmp", "skylin14.bmp"},
                      CircuitCase{14, "15 - ESTORIL", 15, "track15.bmp", "skylin15.bmp"},
                      CircuitCase{15, "16 - SUZUKA", 16, "track16.bmp", "skylin16.bmp"}));

TEST(CircuitTable, ListTextsAreTheRowsInOrder) {
    const auto& texts = CircuitTable::texts();
    // ASSERT stops the test here, so a shorter list is never indexed past its end below.
    ASSERT_EQ(texts.size(), 16u);
    for (int row = 0; row < CircuitTable::kRows; ++row)
        EXPECT_EQ(texts[static_cast<std::size_t>(row)], CircuitTable::text(row)) << row;
}

TEST(CircuitTable, PicturePathJoinsWithOneBackslash) {
    // The folder comes without a trailing backslash, so the join has to supply it.
    EXPECT_EQ(circuitPicturePath("C:\\G\\f1datab\\Circuits", "track10.bmp"),
              "C:\\G\\f1datab\\Circuits\\track10.bmp");
    EXPECT_EQ(circuitPicturePath("C:\\F1RS\\f1datab\\Circuits", skyFileName(1)),
              "C:\\F1RS\\f1datab\\Circuits\\skylin01.bmp");
}

TEST(CircuitTable, RowsAndNumbersOutsideTheTableAreRefused) {
    // These are the neighbours of the valid rows 0 to 15.
    for (int row : {-1, 16}) {
        EXPECT_THROW(CircuitTable::text(row), Failure) << row;
        try {
            CircuitTable::circuitNumber(row);
            // Reached only when nothing was thrown; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << row;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::InvalidArgument);
        }
    }
    // Circuit 0 is refused although row 0 is valid, which catches a row passed where a number
    // belongs; 17 is the first past the end.
    for (int circuit : {0, 17, 100}) {
        EXPECT_THROW(trackFileName(circuit), Failure) << circuit;
        EXPECT_THROW(skyFileName(circuit), Failure) << circuit;
    }
}

} // namespace
} // namespace gw
