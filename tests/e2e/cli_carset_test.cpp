// Car set files through the command line: SAVE CARSET and NEW CARSET on the sample's car
// pictures, after the pictures have been extracted by the stand-in tool.

#include "cli_fixture.h"

#include <cstdio>
#include <filesystem>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// A record is one picture followed by two zero bytes, so record k starts at k * 66616. Twelve of
// them make 12 * 66616 = 799392 bytes, the size the tests below expect of a set.
constexpr std::size_t kRecord = 66616;
constexpr std::size_t kPicture = 66614;

// Pads the row to two digits, so 7 gives "car07.bmp".
std::string carFile(int row) {
    char name[16];
    std::snprintf(name, sizeof name, "car%02d.bmp", row);
    return name;
}

} // namespace

class CliCarSetTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        const ChildResult r = cli({"cars", "extract"});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty pictures_.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (int row = 0; row < 12; ++row)
            pictures_.push_back(readBytes(carDir() / carFile(row)));
    }
    // The extracted pictures indexed by row, the reference the tests compare with; none of them
    // changes it.
    std::vector<std::vector<std::byte>> pictures_;
};

TEST_F(CliCarSetTest, SaveThenLoadRestoresEveryPictureByteForByte) {
    for (const auto& p : pictures_)
        ASSERT_EQ(p.size(), kPicture);

    const ChildResult saved = cli({"carset-save", "paint"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "paint.cst\n");
    const auto set = readBytes(scratch() / "paint.cst");
    ASSERT_EQ(set.size(), 799392u);
    for (std::size_t k = 0; k < 12; ++k) {
        // Cuts out the picture part of record k; the two bytes after it are checked separately
        // below.
        const std::vector<std::byte> record(set.begin() + k * kRecord,
                                            set.begin() + k * kRecord + kPicture);
        EXPECT_EQ(record, pictures_[k]) << "record " << k;
        EXPECT_EQ(set[k * kRecord + kPicture], std::byte{0});
        EXPECT_EQ(set[k * kRecord + kPicture + 1], std::byte{0});
    }
    // The set is built in temp.cat in the car folder, which stays there.
    EXPECT_EQ(readBytes(carDir() / "temp.cat"), set);

    // Other pictures take their place (a longer one among them), then the set comes back.
    for (int row = 0; row < 12; ++row)
        writeBytes(carDir() / carFile(row), pictures_[static_cast<std::size_t>((row + 5) % 12)]);
    // Row 7 already holds picture 0, as (7 + 5) % 12 is 0. With 500 bytes added, a load that wrote
    // over the file without shortening it would leave that tail behind.
    auto longer = pictures_[0];
    longer.resize(kPicture + 500, std::byte{0x7f});
    writeBytes(carDir() / carFile(7), longer);

    const ChildResult loaded = cli({"carset-load", (scratch() / "paint.cst").string()});
    ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_EQ(loaded.out, "");
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(readBytes(carDir() / carFile(row)), pictures_[static_cast<std::size_t>(row)])
            << row;

    // Loading the same set again changes nothing (and has nothing to report).
    const ChildResult again = cli({"--json", "carset-load", (scratch() / "paint.cst").string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(jsonOf(again), nlohmann::json::object());
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(readBytes(carDir() / carFile(row)), pictures_[static_cast<std::size_t>(row)])
            << row;
}

TEST_F(CliCarSetTest, SaveAddsTheEndingByTheNameRules) {
    // Only a lower-case ".cst" counts as the ending, so "LOUD.CST" gets a second one. A relative
    // name is printed as relative, which is why the size check joins it to scratch().
    const std::pair<std::string, std::string> cases[] = {
        {"paint", "paint.cst"},
        {"mine.cst", "mine.cst"},
        {"LOUD.CST", "LOUD.CST.cst"},
        {(scratch() / "abs").string(), (scratch() / "abs.cst").string()},
    };
    for (const auto& [name, written] : cases) {
        const ChildResult r = cli({"carset-save", name});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, written + "\n");
        const fs::path p =
            fs::path(written).is_absolute() ? fs::path(written) : scratch() / written;
        EXPECT_EQ(fs::file_size(p), 799392u) << written;
    }
    const ChildResult js = cli({"--json", "carset-save", "j"});
    ASSERT_EQ(js.exitCode, 0) << js.err;
    EXPECT_EQ(jsonOf(js)["path"], "j.cst");
}

TEST_F(CliCarSetTest, SaveOverAnExistingSetReplacesIt) {
    // Far shorter than a set, and already named with the ending, so the save has to write to this
    // very file.
    writeText(scratch() / "old.cst", "not a car set");
    ASSERT_EQ(cli({"carset-save", "old.cst"}).exitCode, 0);
    EXPECT_EQ(fs::file_size(scratch() / "old.cst"), 799392u);
}

TEST_F(CliCarSetTest, SaveWithAMissingPictureFailsNamingItAndWritesNothing) {
    // The missing picture is in the middle, after six good ones, so a set written straight to its
    // final name would be left half done.
    fs::remove(carDir() / carFile(6));
    const ChildResult r = cli({"carset-save", "paint"});
    EXPECT_EQ(r.exitCode, 1);
    // rfind with position 0 matches only at the start, so this asks whether the message begins
    // with the text.
    EXPECT_EQ(r.err.rfind("Error  53 - ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("car06.bmp"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(scratch() / "paint.cst"));
}

TEST_F(CliCarSetTest, MissingAndShortSetsAreRefusedWithThePicturesUntouched) {
    // One byte short of a full set. The filler would show up in the pictures if a load copied
    // records before checking the size.
    std::vector<std::byte> shortSet(799391, std::byte{0x55});
    writeBytes(scratch() / "short.cst", shortSet);
    const std::pair<std::string, std::string> cases[] = {
        {"gone.cst", "Error  53 - "},
        {"short.cst", "Error  62 - "},
    };
    for (const auto& [file, prefix] : cases) {
        const ChildResult r = cli({"carset-load", file});
        EXPECT_EQ(r.exitCode, 1) << file;
        EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
        for (int row = 0; row < 12; ++row)
            EXPECT_EQ(readBytes(carDir() / carFile(row)), pictures_[static_cast<std::size_t>(row)]);
    }
    // Trying to load a missing set must not create it.
    EXPECT_FALSE(fs::exists(scratch() / "gone.cst"));
}

} // namespace gw::test
