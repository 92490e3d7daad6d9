// The writer's rule for symbolic links and for files that are not regular files: a link in a
// target's place stays and the file it names gets the new content; a dangling link is
// followed to its name when that name's folder exists and refused when it does not; a named
// pipe, a device or a folder in a target's place is refused and stays what it was.

#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "test_support.h"

#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>

namespace gw {
namespace {
namespace fs = std::filesystem;

using test::failureOf;

// The four ways the writer changes a file, each writing "new" (or, for the span, its
// first three bytes) into the file `target`, and what the file then holds.
struct Writer {
    const char* name;
    std::function<void(const fs::path& dir, const FileRef& target)> write;
    std::string after; // the target's content afterwards, when it held "old..."
};

const std::vector<Writer>& writers() {
    static const std::vector<Writer> all = {
        {"writeWholeFile",
         [](const fs::path&, const FileRef& t) { writeWholeFile(t, test::bytesOf("new")); }, "new"},
        {"copyFileOver",
         [](const fs::path& dir, const FileRef& t) {
             test::writeText(dir / "source", "new");
             copyFileOver(hostFile(dir / "source"), t);
         },
         "new"},
        {"renameFileOver",
         [](const fs::path& dir, const FileRef& t) {
             test::writeText(dir / "converted", "new");
             renameFileOver(hostFile(dir / "converted"), t);
         },
         "new"},
        {"writeFileSpan",
         [](const fs::path&, const FileRef& t) { writeFileSpan(t, 0, test::bytesOf("new")); },
         "new content"},
    };
    return all;
}

class LinkTest : public ::testing::TestWithParam<Writer> {
  protected:
    test::TempDir dir{"gw-links"};
    FileRef at(const std::string& name) const { return hostFile(dir / name); }
};

TEST_P(LinkTest, ALinkInTheTargetsPlaceStaysAndItsFileGetsTheContent) {
    // Absolute, relative and a chain of two links, the file in another folder.
    fs::create_directory(dir / "real");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"absolute", [&] { fs::create_symlink(dir / "real/Snd_cpa.ini", dir / "Snd_cpa.ini"); }},
        {"relative", [&] { fs::create_symlink("real/Snd_cpa.ini", dir / "Snd_cpa.ini"); }},
        {"chain",
         [&] {
             fs::create_symlink("real/Snd_cpa.ini", dir / "middle");
             fs::create_symlink("middle", dir / "Snd_cpa.ini");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "Snd_cpa.ini");
        fs::remove(dir / "middle");
        test::writeText(dir / "real/Snd_cpa.ini", "old content");
        c.make();
        GetParam().write(dir.path(), at("Snd_cpa.ini"));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "Snd_cpa.ini")));
        EXPECT_EQ(test::readText(dir / "real/Snd_cpa.ini"), GetParam().after);
        // Nothing is left beside the link or the file.
        for (const auto& e : fs::directory_iterator(dir / "real"))
            EXPECT_EQ(e.path().filename(), "Snd_cpa.ini");
    }
}

TEST_P(LinkTest, ADanglingLinkIsWrittenToItsNameWhenThatFolderExists) {
    if (std::string(GetParam().name) == "writeFileSpan") {
        // A record write never creates a file: the link names a missing file, 53.
        fs::create_symlink(dir / "gone.bnm", dir / "bnk_0.bnm");
        try {
            GetParam().write(dir.path(), at("bnk_0.bnm"));
            FAIL();
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::FileNotFound);
            EXPECT_NE(f.description().find("bnk_0.bnm"), std::string::npos);
        }
        EXPECT_FALSE(fs::exists(dir / "gone.bnm"));
        return;
    }
    fs::create_directory(dir / "elsewhere");
    fs::create_symlink(dir / "elsewhere/car03.bmp", dir / "car03.bmp");
    GetParam().write(dir.path(), at("car03.bmp"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "car03.bmp")));
    EXPECT_EQ(test::readText(dir / "elsewhere/car03.bmp"), "new");
    EXPECT_EQ(test::readText(dir / "car03.bmp"), "new");
}

TEST_P(LinkTest, ADanglingLinkIntoAMissingFolderIsRefusedAndStays) {
    fs::create_symlink(dir / "no/such/folder/car03.bmp", dir / "car03.bmp");
    try {
        GetParam().write(dir.path(), at("car03.bmp"));
        FAIL();
    } catch (const Failure& f) {
        EXPECT_TRUE(f.number() == err::PathNotFound || f.number() == err::FileNotFound)
            << f.number();
        EXPECT_NE(f.description().find("car03.bmp"), std::string::npos) << f.description();
        EXPECT_EQ(f.file(), at("car03.bmp").shown);
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "car03.bmp")));
    EXPECT_FALSE(fs::exists(dir / "no"));
}

TEST_P(LinkTest, ALoopOfLinksIsRefused) {
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    EXPECT_EQ(failureOf([&] { GetParam().write(dir.path(), at("a")); }).number(),
              err::PathFileAccess);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "a")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "b")));
}

TEST_P(LinkTest, WhatIsNotARegularFileIsRefusedAndStays) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> still;
    };
    const Case cases[] = {
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(p); }},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         [](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = dir / "Ubi.ini";
        fs::remove_all(target);
        c.make(target);
        const Failure f = failureOf([&] { GetParam().write(dir.path(), at("Ubi.ini")); });
        EXPECT_EQ(f.number(), err::PathFileAccess) << f.description();
        EXPECT_NE(f.description().find("Ubi.ini"), std::string::npos) << f.description();
        EXPECT_TRUE(c.still(target));
    }
    EXPECT_EQ(test::readText("/dev/null"), "");
}

INSTANTIATE_TEST_SUITE_P(Writers, LinkTest, ::testing::ValuesIn(writers()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gw
#endif
