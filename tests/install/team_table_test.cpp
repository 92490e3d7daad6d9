/*
 * Holds the table of twelve teams to values written out here, so a changed team text or picture
 * name must be changed here as well. One test compares the rows one at a time, another ties the
 * whole list to the lookup by row, and the last requires a failure for rows outside 0 to 11.
 */
#include "install/team_table.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

struct TeamCase {
    int index;
    const char* text;
    const char* file;
};

class TeamTableRows : public ::testing::TestWithParam<TeamCase> {};

TEST_P(TeamTableRows, TextAndPictureFileOfRow) {
    const auto& c = GetParam();
    EXPECT_EQ(TeamTable::text(c.index), c.text);
    EXPECT_EQ(carFileName(c.index), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    AllRows, TeamTableRows,
    ::testing::Values(TeamCase{0, "WHEEL", "car00.bmp"}, TeamCase{1, "BENNETON", "car01.bmp"},
                      TeamCase{2, "FERRARI", "car02.bmp"}, TeamCase{3, "WILLIAMS", "car03.bmp"},
                      TeamCase{4, "ARROWS", "car04.bmp"}, TeamCase{5, "FORTI", "car05.bmp"},
                      TeamCase{6, "LIGIER", "car06.bmp"}, TeamCase{7, "JORDAN", "car07.bmp"},
                      TeamCase{8, "MCLAREN", "car08.bmp"}, TeamCase{9, "MINARDI", "car09.bmp"},
                      TeamCase{10, "SAUBER", "car10.bmp"}, TeamCase{11, "TYRELL", "car11.bmp"}));

TEST(TeamTable, ListTextsAreTheRowsInOrder) {
    const auto& texts = TeamTable::texts();
    // Stops the test on a wrong size, before the loop indexes the list.
    ASSERT_EQ(texts.size(), 12u);
    for (int i = 0; i < TeamTable::kRows; ++i)
        EXPECT_EQ(texts[static_cast<std::size_t>(i)], TeamTable::text(i)) << i;
}

TEST(TeamTable, RowsOutsideTheTableAreRefused) {
    // -1 and 12 are the nearest rows outside the table.
    for (int bad : {-1, 12, 255}) {
        try {
            carFileName(bad);
            ADD_FAILURE() << "carFileName(" << bad << ") did not fail";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::InvalidArgument);
            // The message must carry the refused row's number.
            EXPECT_NE(f.description().find(std::to_string(bad)), std::string::npos);
        }
        EXPECT_THROW(TeamTable::text(bad), Failure);
    }
}

} // namespace
} // namespace gw
