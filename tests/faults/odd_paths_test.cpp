// The game folder under a name with blanks, non-ASCII letters and shell characters, and its
// folders spelt in other letter cases than the program's texts: reads, writes and real
// stand-in tool runs all work, and the tools get their arguments intact.

#include "cars/car_set_file.h"
#include "cars/car_tool_steps.h"
#include "fault_support.h"
#include "install/circuit_table.h"
#include "platform/failure.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_replacement.h"
#include "state/game_paths.h"
#include "test_support.h"
#include "tools/tool_runner.h"
#include "tracks/track_tool_steps.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

const std::string kOddName = "Spiele f\xc3\xbcr F1 ; $HOME 'x' & (1)";

// Game folders spelt as some real installations spell them, relative to the game folder.
const std::vector<std::pair<std::string, std::string>> kRespelt = {
    {"f1datab/voitures", "VOITURES"},
    {"f1datab/resson", "Resson"},
    {"f1datab/Circuits", "CIRCUITS"},
    {"cpa/dll", "Dll"},
    {"cpa", "CPA"},
    {"f1datab", "F1DATAB"},
};

std::vector<std::vector<std::string>> logRuns(const fs::path& log) {
    std::vector<std::vector<std::string>> runs;
    if (!fs::exists(log))
        return runs;
    std::string text = readText(log);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        std::vector<std::string> fields;
        std::size_t f = 0;
        for (;;) {
            std::size_t tab = line.find('\t', f);
            fields.push_back(line.substr(f, tab - f));
            if (tab == std::string::npos)
                break;
            f = tab + 1;
        }
        runs.push_back(fields);
    }
    return runs;
}

struct Variant {
    std::string name;
    SampleShape shape; ///< Flat: Ubi.ini names the odd folder by its host path
};

void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}

class OddPaths : public ::testing::TestWithParam<Variant> {
  protected:
    void SetUp() override {
        ::setenv("GRIDWERK_STANDIN_LOG", log_.c_str(), 1);
        ::unsetenv("GRIDWERK_STANDIN_FAIL");
        ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
        for (const auto& [from, to] : kRespelt) {
            const fs::path p = inst_.game() / from;
            fs::rename(p, p.parent_path() / to);
        }
    }
    void TearDown() override { ::unsetenv("GRIDWERK_STANDIN_LOG"); }

    TempDir dir_{"gw-faults-odd"};
    SampleInstall inst_{dir_ / kOddName, GetParam().shape};
    fs::path log_ = dir_ / "tools.log";
};

TEST_P(OddPaths, ReadsWritesAndToolRunsWork) {
    const HostPaths& paths = inst_.paths();
    EditorState state = inst_.state();
    const fs::path game = inst_.game();
    const fs::path voitures = game / "F1DATAB" / "VOITURES";
    ASSERT_EQ(inst_.host(state.gamePaths().CarDir), voitures / "");

    // EXTRACT ALL through the real host: twelve pictures land in the folder as it is spelt.
    SystemToolHost host(paths);
    PatientWait wait;
    ToolRunner runner(host, wait);
    extractAllCars(runner, state, nullptr);
    for (int k = 0; k < CarSetFile::kRecords; ++k) {
        const fs::path picture =
            voitures / ("car" + std::string(k < 10 ? "0" : "") + std::to_string(k) + ".bmp");
        ASSERT_TRUE(fs::is_regular_file(picture)) << picture;
        EXPECT_EQ(fs::file_size(picture), CarSetFile::kPictureBytes);
    }
    // EXTRACT of circuit 3.
    extractTrack(runner, state, 2, nullptr);
    for (const std::string& file : {trackFileName(3), skyFileName(3)})
        EXPECT_TRUE(
            isRegularFile(paths.toHost(circuitPicturePath(state.gamePaths().CircuitsDir, file))))
            << file;
    const auto runs = logRuns(log_);
    ASSERT_EQ(runs.size(), 2u);
    // Each argument arrives as one, exactly: the folders' host paths as they are spelt.
    const fs::path circuits = game / "F1DATAB" / "CIRCUITS";
    EXPECT_EQ(runs[0],
              (std::vector<std::string>{voitures.string(), (voitures / "f1rstex.exe").string(),
                                        (voitures / "").string(), "all"}));
    EXPECT_EQ(runs[1],
              (std::vector<std::string>{circuits.string(), (circuits / "f1tradv.exe").string(),
                                        circuits.string(), "3"}));

    // SAVE CARSET into a file of the odd folder, change a picture, NEW CARSET brings it back.
    const std::vector<std::byte> picture5 = contentOf(voitures / "car05.bmp");
    const FileRef set = hostFile(inst_.root() / "mein Satz ; $x.cst");
    saveCarSet(paths, state.gamePaths().CarDir, set, nullptr);
    EXPECT_EQ(fs::file_size(set.host), CarSetFile::kTotalSize);
    writeBytes(voitures / "car05.bmp", pictureBytes(5));
    loadCarSet(paths, state.gamePaths().CarDir, set, nullptr);
    EXPECT_EQ(contentOf(voitures / "car05.bmp"), picture5);

    // The sound options in CPA/Dll: read, rewritten, read again.
    readSoundOptions(paths, state);
    EXPECT_EQ(state.soundOptions().MusicOnOff, "ON");
    writeSoundOptions(paths, state, "OFF", "4", "55");
    EditorState again = inst_.state();
    readSoundOptions(paths, again);
    EXPECT_EQ(again.soundOptions().MusicOnOff, "OFF");
    EXPECT_EQ(again.soundOptions().DistSatur, 4);
    EXPECT_EQ(again.soundOptions().DistFade, 55);

    // A bank record in Resson written and read back; a wave replaced there.
    const FileRef bank = paths.file(bankPath(state.gamePaths().DataDir));
    EXPECT_EQ(bank.host, game / "F1DATAB" / "Resson" / "bnk_0.bnm");
    SoundEntry e = readSoundRecord(bank, 9);
    e.volume = static_cast<std::uint8_t>(e.volume + 3);
    e.size += 7;
    writeSoundRecord(bank, 9, e);
    EXPECT_EQ(readSoundRecord(bank, 9), e);
    const fs::path chosen = dir_ / "chosen.wav";
    fs::copy_file(game / "F1DATAB" / "Resson" / "ski2.wav", chosen);
    SoundPanel panel = panelFromEntry(e);
    replaceSound(paths, state, 9, hostFile(chosen), false, {}, panel);
    EXPECT_EQ(contentOf(paths.toHost(
                  soundWaveName(state.gamePaths().DataDir, std::string(soundName(9))))),
              contentOf(chosen));

    // Nothing was created under the program's own spelling beside the real folders.
    for (const auto& [from, to] : kRespelt)
        EXPECT_FALSE(fs::exists(game / from)) << from;
    EXPECT_EQ(writerTemporaries(inst_.root()), std::vector<fs::path>{});
}

INSTANTIATE_TEST_SUITE_P(Faults, OddPaths,
                         ::testing::Values(Variant{"Prefix", SampleShape::Prefix},
                                           Variant{"HostFolder", SampleShape::Flat}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace gw::test
