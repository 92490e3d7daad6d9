// PLAY: the selected sound's wave in resson goes to the player, whatever the record says.
// A recording player stands in for the sound output here; the real output is proved by the
// playback test with its own sound server.

#include "tests/ui/ui_sound_support.h"

#include <QApplication>

namespace gw::uitest {
namespace {

class RecordingPlayer : public ui::WavePlayer {
  public:
    void prepare() override { prepared_ = true; }
    void play(const QString& hostPath) override { played.push_back(hostPath); }
    bool prepared() const override { return prepared_; }
    QString lastPath() const override { return played.empty() ? QString() : played.back(); }

    std::vector<QString> played;

  private:
    bool prepared_ = true;
};

class SoundPlay : public SoundTabTest {
  protected:
    void SetUp() override {
        SoundTabTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        auto fake = std::make_unique<RecordingPlayer>();
        player = fake.get();
        main().sound().setPlayer(std::move(fake));
        QApplication::setActiveWindow(&main());
    }

    void play() {
        m().textBox(mw::kVolumeBox).setFocus();
        click(mw::kPlayButton);
    }

    static bool sameFile(const QString& played, const std::filesystem::path& expected) {
        return std::filesystem::equivalent(std::filesystem::path(played.toStdString()), expected);
    }

    RecordingPlayer* player = nullptr;
};

TEST_F(SoundPlay, WithNothingSelectedOnlyMovesTheFocus) {
    play();
    EXPECT_TRUE(player->played.empty());
    EXPECT_EQ(QApplication::focusWidget(), &m().button(mw::kFocusHolder));
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SoundPlay, PlaysTheWaveInRessonWhereverTheSoundIsStored) {
    const std::pair<int, std::int32_t> cases[] = {{27, 1}, {0, 0}, {13, 1}};
    for (const auto& [row, stored] : cases) {
        SCOPED_TRACE(row);
        putI32(row, soundfield::stored, stored);
        clickSound(row);
        ASSERT_EQ(m().dropDown(mw::kStoredList).currentIndex(), stored);
        player->played.clear();
        play();
        ASSERT_EQ(player->played.size(), 1u);
        EXPECT_TRUE(sameFile(player->played[0], wave(row))) << player->played[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), &m().button(mw::kFocusHolder));
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SoundPlay, EachPressPlaysAgainAndRowsFourAndFivePlayOneFile) {
    clickSound(4);
    play();
    play();
    clickSound(5);
    play();
    ASSERT_EQ(player->played.size(), 3u);
    for (const QString& p : player->played) {
        EXPECT_TRUE(sameFile(p, wave(4)));
    }
    EXPECT_EQ(wave(4), wave(5));
}

TEST_F(SoundPlay, AWaveThatCannotBePlayedShowsTheMessageAndKeepsTheFocus) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"missing", [](const auto& p) { std::filesystem::remove(p); }},
        {"header only", [](const auto& p) { test::writeBytes(p, waveBytes(22050, 1, 8, 0)); }},
        {"shorter than a header", [](const auto& p) { test::writeText(p, "RIFF"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickSound(20);
        c.spoil(wave(20));
        messages.clear();
        player->played.clear();
        play();
        EXPECT_TRUE(player->played.empty());
        ASSERT_EQ(messages.records.size(), 1u);
        EXPECT_EQ(messages.records[0].text, kSoundMessage);
        EXPECT_EQ(messages.records[0].title, "Gridwerk");
        EXPECT_EQ(messages.records[0].icon, ui::MsgIcon::None);
        EXPECT_EQ(QApplication::focusWidget(), &m().textBox(mw::kVolumeBox))
            << "the focus is not moved";
        test::writeBytes(wave(20), waveBytes(22050, 1, 8, 100));
    }
}

TEST_F(SoundPlay, ARealPlayerWithoutASoundServerStaysQuiet) {
    // The editor's own player: PLAY hands it the file and returns; without a sound device
    // it stays silent and nothing is shown.
    main().sound().setPlayer(ui::makeWavePlayer());
    main().sound().player().prepare();
    clickSound(27);
    play();
    play();
    EXPECT_TRUE(sameFile(main().sound().player().lastPath(), wave(27)));
    QTest::qWait(500); // time to load: a good wave is never reported
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(QApplication::focusWidget(), &m().button(mw::kFocusHolder));
}

TEST_F(SoundPlay, TheRealPlayerReportsAFileThatIsNoWaveOnEveryPress) {
    // A file with a sound's length but no wave in it (as a careless copy over it would leave
    // it) passes the check before playing; the player finds it out while loading. Each press
    // loads the file anew, so the second press reports it again rather than reusing what the
    // first one loaded (which would also play a replaced wave as it was before).
    main().sound().setPlayer(ui::makeWavePlayer());
    main().sound().player().prepare();
    clickSound(21);
    std::string junk;
    while (junk.size() < 5000) {
        junk += "this is not a wave file. ";
    }
    test::writeText(wave(21), junk);
    for (std::size_t press = 1; press <= 2; ++press) {
        play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return messages.records.size() >= press; }, 10000))
            << "press " << press;
        ASSERT_EQ(messages.records.size(), press);
        EXPECT_EQ(messages.records.back().text, kSoundMessage);
        EXPECT_EQ(messages.records.back().title, "Gridwerk");
    }
}

} // namespace
} // namespace gw::uitest
