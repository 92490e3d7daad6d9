/*
 * Checks saving the twelve car pictures into one set file, loading them back and previewing a
 * load, with real files in a temporary folder that stands for drive C. A set is twelve records of
 * 66616 bytes, 799392 in all, and a load takes the first 66614 bytes of each. The tests make
 * pictures from seeds, run one operation and compare the bytes on disk with what the same seeds
 * give again. Failing operations are judged by the error number, the file they name, what is left
 * on disk and how far the progress log got.
 */
#include "cars/car_set_file.h"
#include "install/team_table.h"
#include "platform/failure.h"
#include "test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gw {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

constexpr const char* kCarDir = "C:\\F1RS\\f1datab\\voitures\\";

// Bytes that differ from picture to picture and from place to place within one.
std::vector<std::byte> pictureBytes(int seed, std::size_t size) {
    // Seeds less than 256 apart give a different byte at each place, as 31 is odd. The i / 251
    // term breaks the period of 256 that i * 7 alone would have, so data shifted by 256 bytes is
    // noticed. With seed 1, byte 0 is 31, byte 1 is 38 and byte 251 is 1789 & 0xff = 253.
    std::vector<std::byte> b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] =
            static_cast<std::byte>((i * 7 + static_cast<std::size_t>(seed) * 31 + i / 251) & 0xff);
    return b;
}

// Keeps the calls in one list, so a test can check their order as well as their number. An
// operation that fails shows as a list without "finished" at its end.
struct ProgressLog : CarSetProgress {
    std::vector<std::string> events;
    void started() override { events.push_back("started"); }
    void recordDone(int k) override { events.push_back(std::to_string(k)); }
    void finished() override { events.push_back("finished"); }
};

// The log of an operation that went through: 14 entries, "started", then "0" to "11", then
// "finished".
std::vector<std::string> fullProgress() {
    std::vector<std::string> e{"started"};
    for (int k = 0; k < 12; ++k)
        e.push_back(std::to_string(k));
    e.push_back("finished");
    return e;
}

class CarSetFileTest : public ::testing::Test {
  protected:
    // The folder has to be made here because the tests write pictures straight into it. The
    // pictures themselves are left to each test.
    CarSetFileTest() : paths_(config()) { fs::create_directories(carHostDir()); }

    // Maps drive C to the temporary folder, so the DOS path in kCarDir and the host path from
    // carHostDir() lead to the same place. Change one and the other must follow.
    HostConfig config() {
        HostConfig c;
        c.drives['C'] = tmp_.path();
        return c;
    }
    fs::path carHostDir() const { return tmp_.path() / "F1RS" / "f1datab" / "voitures"; }
    fs::path picture(int k) const { return carHostDir() / carFileName(k); }
    fs::path workFile() const { return carHostDir() / "temp.cat"; }
    // Set files lie in the root of the temporary folder, apart from the pictures and temp.cat.
    FileRef userFile(const std::string& name) const { return hostFile(tmp_ / name); }

    // Picture k gets seed seedBase + k. Two calls whose bases are at least 12 apart, such as 20
    // and 40, share no seed, so old and new pictures cannot be mistaken for each other.
    void writePictures(int seedBase, std::size_t size) {
        for (int k = 0; k < 12; ++k)
            writeBytes(picture(k), pictureBytes(seedBase + k, size));
    }
    std::vector<std::vector<std::byte>> pictures() const {
        std::vector<std::vector<std::byte>> all;
        for (int k = 0; k < 12; ++k)
            all.push_back(readBytes(picture(k)));
        return all;
    }
    /// Every picture's bytes, none for a missing one.
    std::vector<std::vector<std::byte>> picturesOrNone() const {
        std::vector<std::vector<std::byte>> all;
        for (int k = 0; k < 12; ++k)
            all.push_back(fs::exists(picture(k)) ? readBytes(picture(k))
                                                 : std::vector<std::byte>{});
        return all;
    }
    // Wants a Failure with this number whose description contains `named`. An exception of another
    // type is not caught here and fails the test by itself.
    void expectFailure(int number, const std::string& named, const std::function<void()>& op) {
        try {
            op();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), number) << f.description();
            EXPECT_NE(f.description().find(named), std::string::npos) << f.description();
        }
    }

    // Must stay declared before paths_: members are initialised in this order, and config() reads
    // tmp_ while paths_ is being built.
    test::TempDir tmp_{"gw-carset"};
    HostPaths paths_;
};

// Only an exact lower-case ".cst" at the end counts as the ending. "x.CST" therefore gets a second
// one, and "paint.cs" is not completed but becomes "paint.cs.cst".
TEST(CarSetTargetName, AppendsTheEndingByTheCaseSensitiveRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"paint", "paint.cst"},
        {"x.CST", "x.CST.cst"},
        {"x.cst", "x.cst"},
        {"/home/u/sets/paint.cs", "/home/u/sets/paint.cs.cst"},
        {"C:\\sets\\team.bmp", "C:\\sets\\team.bmp.cst"},
        {".cst", ".cst"},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(carSetTargetName(chosen), written) << chosen;
}

TEST_F(CarSetFileTest, SaveWritesTwelveRecordsWithZeroTailsIntoTempCatAndTheTarget) {
    writePictures(1, CarSetFile::kPictureBytes);
    ProgressLog progress;
    saveCarSet(paths_, kCarDir, userFile("paint.cst"), &progress);

    const auto set = readBytes(tmp_ / "paint.cst");
    ASSERT_EQ(set.size(), 799392u);
    for (int k = 0; k < 12; ++k) {
        // Record k starts at 66616 * k. For k = 1 the picture fills 66616 to 133229, and the two
        // zero bytes are at 133230 and 133231.
        const auto at = set.begin() + static_cast<std::ptrdiff_t>(66616 * k);
        const auto picture = pictureBytes(1 + k, 66614);
        EXPECT_TRUE(std::equal(picture.begin(), picture.end(), at)) << "record " << k;
        EXPECT_EQ(at[66614], std::byte{0}) << "record " << k;
        EXPECT_EQ(at[66615], std::byte{0}) << "record " << k;
    }
    EXPECT_EQ(readBytes(workFile()), set);
    EXPECT_EQ(progress.events, fullProgress());
}

TEST_F(CarSetFileTest, ShortPicturesArePaddedWithZerosAndLongOnesCut) {
    // The sizes lie on both sides of each limit. A picture of 66615 bytes keeps its last byte and
    // gets one zero, one of 66616 fills its record, and 70000 is cut to 66616. The record's last
    // two bytes are thus zero only where the picture has none for them.
    const std::size_t sizes[] = {66614, 0, 100, 66615, 66616, 70000, 66614, 1, 2, 3, 66613, 200000};
    for (int k = 0; k < 12; ++k)
        writeBytes(picture(k), pictureBytes(k, sizes[k]));
    saveCarSet(paths_, kCarDir, userFile("mixed.cst"), nullptr);

    const auto set = readBytes(tmp_ / "mixed.cst");
    ASSERT_EQ(set.size(), 799392u);
    for (int k = 0; k < 12; ++k) {
        std::vector<std::byte> expected = pictureBytes(k, std::min<std::size_t>(sizes[k], 66616));
        expected.resize(66616, std::byte{0});
        const std::vector<std::byte> record(set.begin() + 66616 * k, set.begin() + 66616 * (k + 1));
        EXPECT_EQ(record, expected) << "record " << k << " from " << sizes[k] << " bytes";
    }
}

TEST_F(CarSetFileTest, SavingOverAnExistingSetReplacesIt) {
    // The old file is 100608 bytes longer than a set, so overwriting it without cutting it off
    // would leave a tail and fail the size check.
    writeBytes(tmp_ / "paint.cst", pictureBytes(99, 900000));
    writePictures(5, CarSetFile::kPictureBytes);
    saveCarSet(paths_, kCarDir, userFile("paint.cst"), nullptr);
    const auto set = readBytes(tmp_ / "paint.cst");
    ASSERT_EQ(set.size(), 799392u);
    const auto first = pictureBytes(5, 66614);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), set.begin()));
}

// Pictures 0 to 6 are reported before the save fails at 7, yet both the target and temp.cat must
// still hold their old bytes. A save that wrote either file record by record would break this.
TEST_F(CarSetFileTest, MissingPictureAtSaveIsRefusedAndNothingIsWritten) {
    writePictures(1, CarSetFile::kPictureBytes);
    fs::remove(picture(7));
    const auto oldSet = test::bytesOf("an older set");
    writeBytes(tmp_ / "paint.cst", oldSet);
    writeBytes(workFile(), test::bytesOf("last work file"));

    ProgressLog progress;
    expectFailure(err::FileNotFound, "car07.bmp",
                  [&] { saveCarSet(paths_, kCarDir, userFile("paint.cst"), &progress); });
    EXPECT_EQ(readBytes(tmp_ / "paint.cst"), oldSet);
    EXPECT_EQ(readBytes(workFile()), test::bytesOf("last work file"));
    EXPECT_EQ(progress.events.back(), "6");
}

TEST_F(CarSetFileTest, MissingPictureAtSaveCreatesNoFile) {
    writePictures(1, CarSetFile::kPictureBytes);
    fs::remove(picture(0));
    // The failure names the DOS path the user knows, not the host path in the temporary folder.
    expectFailure(err::FileNotFound, "C:\\F1RS\\f1datab\\voitures\\car00.bmp",
                  [&] { saveCarSet(paths_, kCarDir, userFile("new.cst"), nullptr); });
    EXPECT_FALSE(fs::exists(tmp_ / "new.cst"));
    EXPECT_FALSE(fs::exists(workFile()));
}

// The round trip is exact because the pictures are 66614 bytes long, just what a load writes.
// Longer ones would come back cut and shorter ones padded with zeros.
TEST_F(CarSetFileTest, PicturesSurviveASaveAndALoadByteForByte) {
    writePictures(20, CarSetFile::kPictureBytes);
    const auto original = pictures();
    saveCarSet(paths_, kCarDir, userFile("trip.cst"), nullptr);

    // Other pictures in between, some longer than a record, whose tails must not survive.
    for (int k = 0; k < 12; ++k)
        writeBytes(picture(k), pictureBytes(40 + k, k % 2 ? 70000 : 500));
    ProgressLog progress;
    loadCarSet(paths_, kCarDir, userFile("trip.cst"), &progress);
    EXPECT_EQ(pictures(), original);
    EXPECT_EQ(progress.events, fullProgress());
}

// The set is patterned throughout, so the last two bytes of a record are mostly not zero here and
// would show if a load wrote all 66616.
TEST_F(CarSetFileTest, LoadGivesEachPictureItsRecordsFirst66614Bytes) {
    auto set = pictureBytes(3, 799392);
    set.resize(799392 + 50, std::byte{0x7f}); // bytes after the twelfth record are not read
    writeBytes(tmp_ / "given.cst", set);
    loadCarSet(paths_, kCarDir, userFile("given.cst"), nullptr);
    for (int k = 0; k < 12; ++k) {
        const std::vector<std::byte> expected(set.begin() + 66616 * k,
                                              set.begin() + 66616 * k + 66614);
        EXPECT_EQ(readBytes(picture(k)), expected) << "picture " << k;
    }
}

TEST_F(CarSetFileTest, LoadingTheSameSetTwiceLeavesThePicturesUnchanged) {
    writeBytes(tmp_ / "twice.cst", pictureBytes(8, 799392));
    loadCarSet(paths_, kCarDir, userFile("twice.cst"), nullptr);
    const auto once = pictures();
    loadCarSet(paths_, kCarDir, userFile("twice.cst"), nullptr);
    EXPECT_EQ(pictures(), once);
}

TEST_F(CarSetFileTest, ShortSetsAreRefusedWithEveryPictureUntouched) {
    // An empty file, one whole record and a set one byte short. The second shows that a complete
    // record 0 is not enough to write picture 0: the length is judged for the whole set first. The
    // pictures start at 70000 bytes, so even a mere cut to 66614 would be seen.
    for (std::size_t size : {std::size_t{0}, std::size_t{66616}, std::size_t{799391}}) {
        writePictures(60, 70000);
        const auto before = pictures();
        writeBytes(tmp_ / "short.cst", pictureBytes(1, size));
        ProgressLog progress;
        expectFailure(err::PastEnd, "short.cst",
                      [&] { loadCarSet(paths_, kCarDir, userFile("short.cst"), &progress); });
        EXPECT_EQ(pictures(), before) << size;
        // The start is told before the set is refused, but no record is reported and no end
        // follows.
        EXPECT_EQ(progress.events, std::vector<std::string>{"started"}) << size;
    }
}

TEST_F(CarSetFileTest, MissingSetIsRefusedAndNeverCreated) {
    writePictures(60, CarSetFile::kPictureBytes);
    const auto before = pictures();
    expectFailure(err::FileNotFound, "absent.cst",
                  [&] { loadCarSet(paths_, kCarDir, userFile("absent.cst"), nullptr); });
    // Opening the set in a mode that creates missing files would leave an empty one behind.
    EXPECT_FALSE(fs::exists(tmp_ / "absent.cst"));
    EXPECT_EQ(pictures(), before);
}

TEST_F(CarSetFileTest, MissingPicturesAreCreatedByALoad) {
    writeBytes(tmp_ / "fresh.cst", pictureBytes(4, 799392));
    loadCarSet(paths_, kCarDir, userFile("fresh.cst"), nullptr);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(fs::file_size(picture(k)), 66614u) << k;
}

// A load writes picture after picture and does not undo what it wrote. After a failure at 5,
// pictures 0 to 4 are the set's and 6 to 11 are still the old ones.
TEST_F(CarSetFileTest, LoadFailingAtPictureKeepsTheEarlierOnesWritten) {
    writePictures(60, CarSetFile::kPictureBytes);
    // Taken while car05.bmp is still a file, so that index k stays picture k and no folder is read
    // as a picture.
    const auto before = pictures();
    // A folder in the place of car05.bmp cannot be replaced by a picture.
    fs::remove(picture(5));
    fs::create_directory(picture(5));
    const auto set = pictureBytes(9, 799392);
    writeBytes(tmp_ / "set.cst", set);

    ProgressLog progress;
    try {
        loadCarSet(paths_, kCarDir, userFile("set.cst"), &progress);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_NE(f.description().find("car05.bmp"), std::string::npos) << f.description();
    }
    for (int k = 0; k < 5; ++k) {
        const std::vector<std::byte> expected(set.begin() + 66616 * k,
                                              set.begin() + 66616 * k + 66614);
        EXPECT_EQ(readBytes(picture(k)), expected) << k;
    }
    for (int k = 6; k < 12; ++k)
        EXPECT_EQ(readBytes(picture(k)), before[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(progress.events, (std::vector<std::string>{"started", "0", "1", "2", "3", "4"}));
}

TEST_F(CarSetFileTest, PreviewGivesWhatALoadWritesAndWritesNothing) {
    // Pictures 0 to 3 already hold the set's, 4 is longer than a record, 5 is missing, the
    // others differ.
    const auto set = pictureBytes(11, 799392);
    writeBytes(tmp_ / "shown.cst", set);
    writePictures(70, CarSetFile::kPictureBytes);
    for (int k = 0; k < 5; ++k) {
        std::vector<std::byte> same(set.begin() + 66616 * k, set.begin() + 66616 * k + 66614);
        // Picture 4 holds all the set's bytes and one more. It must count as changed, so comparing
        // only the first 66614 bytes would not do.
        if (k == 4)
            same.push_back(std::byte{1});
        writeBytes(picture(k), same);
    }
    fs::remove(picture(5));
    const auto before = picturesOrNone();
    const std::vector<CarSetPreviewItem> items =
        previewCarSet(paths_, kCarDir, userFile("shown.cst"));
    ASSERT_EQ(items.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const CarSetPreviewItem& item = items[static_cast<std::size_t>(k)];
        EXPECT_EQ(item.row, k);
        const std::vector<std::byte> expected(set.begin() + 66616 * k,
                                              set.begin() + 66616 * k + 66614);
        EXPECT_EQ(item.bytes, expected) << k;
        EXPECT_EQ(item.changes, k >= 4) << k;
    }
    // Checked apart from the comparison below, where a missing picture and an empty one both give
    // no bytes.
    EXPECT_FALSE(fs::exists(picture(5)));
    EXPECT_EQ(picturesOrNone(), before);
    EXPECT_FALSE(fs::exists(workFile()));
}

// A preview must fail with the same numbers and names as a load, so that what can be shown can
// also be loaded as far as the set itself goes.
TEST_F(CarSetFileTest, PreviewRefusesWhatALoadRefuses) {
    writeBytes(tmp_ / "short.cst", pictureBytes(1, 799391));
    expectFailure(err::PastEnd, "short.cst",
                  [&] { previewCarSet(paths_, kCarDir, userFile("short.cst")); });
    expectFailure(err::FileNotFound, "absent.cst",
                  [&] { previewCarSet(paths_, kCarDir, userFile("absent.cst")); });
    EXPECT_FALSE(fs::exists(tmp_ / "absent.cst"));
}

} // namespace
} // namespace gw
