/*
 * Checks how a folder and a name are joined into one path, and when a file name gets an ending
 * added.
 */
#include "state/chosen_path.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(ChosenPath, OneSeparatorAtARoot) {
    EXPECT_EQ(chosenPath("C:\\", "sky", '\\'), "C:\\sky");
    EXPECT_EQ(chosenPath("C:\\Paint", "car.bmp", '\\'), "C:\\Paint\\car.bmp");
    EXPECT_EQ(chosenPath("/", "sky", '/'), "/sky");
    EXPECT_EQ(chosenPath("/home/u", "shot", '/'), "/home/u/shot");
}

TEST(EnsureEnding, ComparedWithCase) {
    struct {
        const char *in, *out;
    } cases[] = {{"shot", "shot.bmp"},
                 {"shot.bmp", "shot.bmp"},
                 {"shot.BMP", "shot.BMP.bmp"},
                 {"", ".bmp"},
                 {"a.bm", "a.bm.bmp"}};
    // The ending must match whole: a.bm is one letter short of it and becomes a.bm.bmp.
    for (auto& c : cases)
        EXPECT_EQ(ensureEnding(c.in, ".bmp"), c.out) << c.in;
    EXPECT_EQ(ensureEnding("paint", ".cst"), "paint.cst");
    EXPECT_EQ(ensureEnding("paint.CST", ".cst"), "paint.CST.cst");
    EXPECT_EQ(ensureEnding("paint.cst", ".cst"), "paint.cst");
}

} // namespace
} // namespace gw
