/*
 * Writes, copies, renames and reads game files in a temporary folder and checks both the outcome
 * and what is left behind. Failing calls are held to three things: the number of the Failure, the
 * file its description names, and the old content staying in place. Whole-file writes go through a
 * temporary file beside the target, so several tests count the folder's entries afterwards to show
 * that none remains. Span writes differ: they change bytes inside an existing file and neither
 * create nor lengthen it.
 */
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw {
namespace {
namespace fs = std::filesystem;

class GameFileWriterTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    FileRef ref(const std::string& name) { return hostFile(dir / name); }
    // Counts the direct children only, names with a leading dot included, so a forgotten temporary
    // file beside a target shows up. A subfolder counts as one, whatever it holds.
    int entries() {
        int n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir.path()))
            ++n;
        return n;
    }
};

TEST_F(GameFileWriterTest, WholeFileReplacesAndLeavesNoTemporaryFile) {
    test::writeText(dir / "a.ini", "old");
    writeWholeFile(ref("a.ini"), test::bytesOf("new content"));
    EXPECT_EQ(test::readText(dir / "a.ini"), "new content");
    EXPECT_EQ(entries(), 1);
}

TEST_F(GameFileWriterTest, WholeFilesAreWrittenInTurnAndEachReported) {
    fs::create_directory(dir / "sub");
    // a.bmp and c.bmp are replaced while b.bmp is created, and c.bmp lies in another folder, so
    // one call covers all three situations.
    test::writeText(dir / "a.bmp", "old a");
    test::writeText(dir / "sub" / "c.bmp", "old c");
    const auto a = test::bytesOf("new a"), b = test::bytesOf("new b"), c = test::bytesOf("new c");
    const std::vector<WholeFile> files{
        {ref("a.bmp"), a}, {ref("b.bmp"), b}, {hostFile(dir / "sub" / "c.bmp"), c}};
    std::vector<std::size_t> reported;
    writeWholeFiles(files, [&](std::size_t k) {
        // Each file is in place when it is reported, the ones after it not yet.
        EXPECT_EQ(test::readText(k == 2 ? dir / "sub" / "c.bmp" : dir / (k ? "b.bmp" : "a.bmp")),
                  k == 0   ? "new a"
                  : k == 1 ? "new b"
                           : "new c");
        // Only b.bmp can show this by its absence, since the other later file already exists with
        // old content.
        if (k == 0) {
            EXPECT_FALSE(fs::exists(dir / "b.bmp"));
        }
        reported.push_back(k);
    });
    EXPECT_EQ(reported, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(test::readText(dir / "a.bmp"), "new a");
    EXPECT_EQ(test::readText(dir / "b.bmp"), "new b");
    EXPECT_EQ(test::readText(dir / "sub" / "c.bmp"), "new c");
    EXPECT_EQ(entries(), 3); // a.bmp, b.bmp and sub: no temporary file left
}

TEST_F(GameFileWriterTest, WholeFilesStopAtAFailingOneWithTheEarlierOnesWritten) {
    test::writeText(dir / "a.bmp", "old a");
    // A folder cannot be replaced by a file's content, which makes the second of three writes fail
    // on every run.
    fs::create_directory(dir / "b.bmp"); // a folder in the second file's place
    test::writeText(dir / "c.bmp", "old c");
    const auto a = test::bytesOf("new a"), b = test::bytesOf("new b"), c = test::bytesOf("new c");
    const std::vector<WholeFile> files{{ref("a.bmp"), a}, {ref("b.bmp"), b}, {ref("c.bmp"), c}};
    std::vector<std::size_t> reported;
    try {
        writeWholeFiles(files, [&](std::size_t k) { reported.push_back(k); });
        FAIL() << "a folder was written over";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PathFileAccess);
        EXPECT_NE(f.description().find("b.bmp"), std::string::npos) << f.description();
    }
    // The failing file is not reported, so the indexes received are exactly the files written: 0
    // here, with c.bmp never begun.
    EXPECT_EQ(reported, std::vector<std::size_t>{0});
    EXPECT_EQ(test::readText(dir / "a.bmp"), "new a");
    EXPECT_TRUE(fs::is_directory(dir / "b.bmp"));
    EXPECT_EQ(test::readText(dir / "c.bmp"), "old c");
    EXPECT_EQ(entries(), 3);
}

TEST_F(GameFileWriterTest, AbandonedTemporariesOfTheSameFileAreCleared) {
    test::writeText(dir / "a.ini", "old");
    // A temporary name is a dot, the target's name, ".gw-" and ten more characters. Clearing needs
    // both a name belonging to this target and sufficient age, and each of the other two files
    // lacks one of these.
    test::writeText(dir / ".a.ini.gw-abcdefghij", "left by a killed writer");
    test::writeText(dir / ".a.ini.gw-klmnopqrst", "another writer at work");
    test::writeText(dir / ".b.ini.gw-abcdefghij", "another file's");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The times are set after the texts are written, because writing would set them to the present
    // again. One hour counts as abandoned; where the limit lies is not fixed here.
    fs::last_write_time(dir / ".a.ini.gw-abcdefghij", old);
    fs::last_write_time(dir / ".b.ini.gw-abcdefghij", old);
    writeWholeFile(ref("a.ini"), test::bytesOf("new"));
    EXPECT_FALSE(fs::exists(dir / ".a.ini.gw-abcdefghij"));
    EXPECT_TRUE(fs::exists(dir / ".a.ini.gw-klmnopqrst")); // too fresh to be abandoned
    EXPECT_TRUE(fs::exists(dir / ".b.ini.gw-abcdefghij"));
    EXPECT_EQ(test::readText(dir / "a.ini"), "new");
}

TEST_F(GameFileWriterTest, MissingFolderIs76AndNothingIsCreated) {
    try {
        writeWholeFile(ref("no/such/a.ini"), test::bytesOf("x"));
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PathNotFound);
        EXPECT_NE(f.description().find("a.ini"), std::string::npos);
    }
    // Not even the first missing folder, "no", was made on the way to the failure.
    EXPECT_EQ(entries(), 0);
}

#ifndef _WIN32
TEST_F(GameFileWriterTest, ReadOnlyTargetOrFolderIs70AndUnchanged) {
    // Holds for an administrator too, who would otherwise write over the marks.
    test::writeText(dir / "ro.ini", "keep");
    fs::permissions(dir / "ro.ini", fs::perms::owner_read | fs::perms::group_read,
                    fs::perm_options::replace);
    fs::create_directory(dir / "rodir");
    test::writeText(dir / "rodir/a.ini", "keep too");
    // Read and enter, but no write: a.ini can be found, yet no entry can be added or replaced. The
    // file itself keeps its write permission, so the folder alone is the reason for the refusal.
    fs::permissions(dir / "rodir", fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::replace);
    for (const char* name : {"ro.ini", "rodir/a.ini"}) {
        try {
            writeWholeFile(ref(name), test::bytesOf("x"));
            FAIL() << name;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::PermissionDenied) << name;
            EXPECT_NE(f.description().find(name), std::string::npos);
        }
    }
    // A span write needs no new entry in the folder, so it has to respect the file's own read-only
    // mark.
    EXPECT_THROW(writeFileSpan(ref("ro.ini"), 0, test::bytesOf("x")), Failure);
    EXPECT_EQ(test::readText(dir / "ro.ini"), "keep");
    EXPECT_EQ(test::readText(dir / "rodir/a.ini"), "keep too");
}

TEST_F(GameFileWriterTest, KeepsTheTargetsPermissions) {
    test::writeText(dir / "t.bmp", "old");
    // Mode 0604 is one that the usual umask values would not give a new file, so a replacement
    // that failed to take over the target's mode would be noticed.
    fs::permissions(dir / "t.bmp",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
                    fs::perm_options::replace);
    writeWholeFile(ref("t.bmp"), test::bytesOf("new"));
    EXPECT_EQ(fs::status(dir / "t.bmp").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}
#endif

TEST_F(GameFileWriterTest, CopyOverFromMissingSourceNamesTheSourceAndKeepsTarget) {
    test::writeText(dir / "car03.bmp", "picture");
    try {
        copyFileOver(ref("missing.bmp"), ref("car03.bmp"));
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
        // Two files are involved, and the message has to name the one that is missing, not the
        // target.
        EXPECT_NE(f.description().find("missing.bmp"), std::string::npos);
    }
    EXPECT_EQ(test::readText(dir / "car03.bmp"), "picture");
}

TEST_F(GameFileWriterTest, SpanWriteInPlaceNeverLengthensOrCreates) {
    test::writeText(dir / "bank", "0123456789");
    writeFileSpan(ref("bank"), 2, test::bytesOf("ab"));
    EXPECT_EQ(test::readText(dir / "bank"), "01ab456789");
    try {
        // Offset 9 plus 2 bytes ends at 11 in a file of 10. The write is refused as a whole: the
        // "x" would still fit at offset 9, but the final "9" stays.
        writeFileSpan(ref("bank"), 9, test::bytesOf("xy"));
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PastEnd);
    }
    EXPECT_EQ(test::readText(dir / "bank"), "01ab456789");
    EXPECT_THROW(writeFileSpan(ref("nobank"), 0, test::bytesOf("x")), Failure);
    EXPECT_FALSE(fs::exists(dir / "nobank"));
}

TEST_F(GameFileWriterTest, ReadRangePastEndIs62) {
    test::writeText(dir / "w.wav", "RIFF");
    // 1 + 3 = 4 is just the file's size and is allowed; 2 + 3 = 5 below is one byte too many.
    EXPECT_EQ(readFileRange(ref("w.wav"), 1, 3), test::bytesOf("IFF"));
    try {
        readFileRange(ref("w.wav"), 2, 3);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PastEnd);
    }
}

TEST_F(GameFileWriterTest, RenameOverReplacesInOneStep) {
    test::writeText(dir / "ncar03.bmp", "converted");
    test::writeText(dir / "car03.bmp", "original");
    renameFileOver(ref("ncar03.bmp"), ref("car03.bmp"));
    EXPECT_EQ(test::readText(dir / "car03.bmp"), "converted");
    EXPECT_FALSE(fs::exists(dir / "ncar03.bmp"));
    // The first rename used up the source, so the repeat fails, and it must not remove the target
    // beforehand.
    EXPECT_THROW(renameFileOver(ref("ncar03.bmp"), ref("car03.bmp")), Failure);
    EXPECT_EQ(test::readText(dir / "car03.bmp"), "converted");
}

} // namespace
} // namespace gw
