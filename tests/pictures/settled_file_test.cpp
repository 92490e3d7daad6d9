// The rule for a watched picture being complete: a file written in stages is taken once, when
// two looks find it the same and it reads as a picture; never while it changes, never a part.

#include "picture_fixtures.h"
#include "pictures/settled_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

std::vector<std::byte> firstPart(const std::vector<std::byte>& b, std::size_t n) {
    return {b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST(SettledFile, AFileWrittenInStagesIsTakenOnceWhenComplete) {
    TempDir dir;
    const auto path = dir / "paint.png";
    const std::vector<std::byte> png = pngFile(patternPicture(40, 30, false), false);
    SettledFile watched(hostFile(path));
    EXPECT_EQ(watched.look().state, SettledState::Missing);

    writeBytes(path, firstPart(png, png.size() / 2));
    EXPECT_EQ(watched.look().state, SettledState::Changing);
    const SettledLook partial = watched.look();
    EXPECT_EQ(partial.state, SettledState::Unreadable);
    EXPECT_FALSE(partial.why.empty());
    EXPECT_EQ(watched.look().state, SettledState::Unchanged); // judged once

    writeBytes(path, png);
    EXPECT_EQ(watched.look().state, SettledState::Changing);
    const SettledLook complete = watched.look();
    ASSERT_EQ(complete.state, SettledState::Complete);
    EXPECT_EQ(complete.bytes, png);
    EXPECT_EQ(complete.picture.width, 40);
    EXPECT_EQ(complete.picture.height, 30);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(watched.look().state, SettledState::Unchanged);
}

TEST(SettledFile, ARewriteBetweenTwoLooksIsNotSettled) {
    TempDir dir;
    const auto path = dir / "paint.bmp";
    const Picture a = patternPicture(16, 16, false);
    writeBytes(path, bmpDirect(a, BmpLayout{}));
    SettledFile watched(hostFile(path));
    EXPECT_EQ(watched.look().state, SettledState::Changing);
    // Another size before the second look: still changing, nothing taken.
    writeBytes(path, bmpDirect(patternPicture(20, 16, false), BmpLayout{}));
    EXPECT_EQ(watched.look().state, SettledState::Changing);
    const SettledLook taken = watched.look();
    ASSERT_EQ(taken.state, SettledState::Complete);
    EXPECT_EQ(taken.picture.width, 20);
}

TEST(SettledFile, AFileReplacedByARenameIsANewVersion) {
    TempDir dir;
    const auto path = dir / "paint.png";
    const std::vector<std::byte> png = pngFile(patternPicture(8, 8, false), false);
    writeBytes(path, png);
    SettledFile watched(hostFile(path));
    (void)watched.look();
    ASSERT_EQ(watched.look().state, SettledState::Complete);
    // The same bytes saved again under a temporary name and renamed: a new inode, taken again.
    writeBytes(dir / "paint.tmp", png);
    std::filesystem::rename(dir / "paint.tmp", path);
    EXPECT_EQ(watched.look().state, SettledState::Changing);
    EXPECT_EQ(watched.look().state, SettledState::Complete);
    std::filesystem::remove(path);
    EXPECT_EQ(watched.look().state, SettledState::Missing);
}

} // namespace
} // namespace gw::test
