/*
 * Checks how a typed file name becomes a full path: chosenPath joins it to the folder or takes it
 * whole, and ensureEnding adds a missing extension. The separator argument picks the path rules,
 * so both styles can be tested on any platform.
 */
#include "state/chosen_path.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(ChosenPath, OneSeparatorAtARoot) {
    // The root already ends in a separator, so none is added; C:\Paint does not and gets one.
    EXPECT_EQ(chosenPath("C:\\", "sky", '\\'), "C:\\sky");
    EXPECT_EQ(chosenPath("C:\\Paint", "car.bmp", '\\'), "C:\\Paint\\car.bmp");
    EXPECT_EQ(chosenPath("/", "sky", '/'), "/sky");
    EXPECT_EQ(chosenPath("/home/u", "shot", '/'), "/home/u/shot");
}

TEST(ChosenPath, ANameThatIsAWholePathIsTakenAsItIs) {
    EXPECT_EQ(chosenPath("/home/u/voitures", "/home/u/photos", '/'), "/home/u/photos");
    EXPECT_EQ(chosenPath("/", "/sky.bmp", '/'), "/sky.bmp");
    EXPECT_EQ(chosenPath("C:\\Paint", "D:\\car.bmp", '\\'), "D:\\car.bmp");
    EXPECT_EQ(chosenPath("C:\\Paint", "D:/car.bmp", '\\'), "D:/car.bmp");
    EXPECT_EQ(chosenPath("C:\\Paint", "\\\\server\\car.bmp", '\\'), "\\\\server\\car.bmp");
    // Not whole paths: joined to the folder.
    EXPECT_EQ(chosenPath("/home/u", "photos/car.bmp", '/'), "/home/u/photos/car.bmp");
    // A drive letter without a separator after the colon does not make a whole path.
    EXPECT_EQ(chosenPath("C:\\Paint", "D:car.bmp", '\\'), "C:\\Paint\\D:car.bmp");
    // With '/' as separator a drive letter has no special meaning, so this is an ordinary name.
    EXPECT_EQ(chosenPath("/home/u", "C:\\car.bmp", '/'), "/home/u/C:\\car.bmp");
}

TEST(EnsureEnding, ComparedWithCase) {
    struct {
        const char *in, *out;
    } cases[] = {{"shot", "shot.bmp"},
                 {"shot.bmp", "shot.bmp"},
                 {"shot.BMP", "shot.BMP.bmp"},
                 {"", ".bmp"},
                 {"a.bm", "a.bm.bmp"}};
    for (auto& c : cases)
        EXPECT_EQ(ensureEnding(c.in, ".bmp"), c.out) << c.in;
    EXPECT_EQ(ensureEnding("paint", ".cst"), "paint.cst");
    EXPECT_EQ(ensureEnding("paint.CST", ".cst"), "paint.CST.cst");
    EXPECT_EQ(ensureEnding("paint.cst", ".cst"), "paint.cst");
}

} // namespace
} // namespace gw
