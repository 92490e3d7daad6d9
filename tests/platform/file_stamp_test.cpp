// A file's stamp tells a rewrite from no write, also where the clock cannot: a file put in
// place by a rename with the same size and time is still another file.

#include "platform/file_stamp.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
namespace fs = std::filesystem;

TEST(FileStamp, AReplacementWithTheSameSizeAndTimeIsStillAnotherFile) {
    test::TempDir dir;
    const fs::path file = dir / "car03.bmp";
    test::writeText(file, "the same sixteen");
    const FileStamp before = fileStamp(file);
    ASSERT_TRUE(before.exists);
    EXPECT_EQ(before.size, 16u);
    EXPECT_EQ(fileStamp(file), before); // looked at twice, unchanged

    const fs::path temp = dir / "car03.tmp";
    test::writeText(temp, "the same sixteen");
    fs::last_write_time(temp, fs::last_write_time(file));
    fs::rename(temp, file);
    const FileStamp after = fileStamp(file);
    ASSERT_TRUE(after.exists);
    EXPECT_EQ(after.size, before.size);
    EXPECT_NE(after, before);
}

TEST(FileStamp, WhatIsNoRegularFileIsNotThere) {
    test::TempDir dir;
    fs::create_directories(dir / "folder");
    EXPECT_FALSE(fileStamp(dir / "folder").exists);
    EXPECT_FALSE(fileStamp(dir / "missing").exists);
    EXPECT_EQ(fileStamp(dir / "missing"), FileStamp{});
}

TEST(FileStamp, AFoldersStampsAreItsFilesByName) {
    test::TempDir dir;
    test::writeText(dir / "a.bmp", "a");
    test::writeText(dir / "B.gar", "bb");
    fs::create_directories(dir / "sub");
    test::writeText(dir / "sub" / "deeper.bmp", "x");
    const auto stamps = folderStamps(dir.path());
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_EQ(stamps.at("a.bmp").size, 1u);
    EXPECT_EQ(stamps.at("B.gar").size, 2u);
    EXPECT_TRUE(folderStamps(dir / "missing").empty());
}

} // namespace
} // namespace gw
