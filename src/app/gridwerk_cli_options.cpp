// The options command: the game's sound options file, read as start-up reads it, or written
// as INSERT SOUND OPTIONS writes it.

#include "app/gridwerk_cli.h"
#include "sounds/sound_options.h"

#include <memory>

namespace gw::cli {

namespace {

struct OptionValues {
    std::optional<std::string> music;
    std::optional<int> volume, fade;
    bool any() const { return music || volume || fade; }
};

// The text a list shows after reading: its entry, or nothing when the value is none of them.
std::optional<std::string> shownText(const ListChoice& c, bool music) {
    if (!c.row)
        return std::nullopt;
    if (music)
        return std::string(kMusicEntries[static_cast<std::size_t>(*c.row)]);
    return std::to_string(*c.row + 1);
}

std::optional<std::string> given(const std::optional<int>& v) {
    return v ? std::optional<std::string>(std::to_string(*v)) : std::nullopt;
}

void runOptions(Session& s, const OptionValues& o) {
    EditorState& st = s.located();
    readSoundOptions(s.paths(), st);
    if (o.any()) {
        // The lists show what was read; a value not given keeps that selection.
        const auto music =
            o.music ? o.music : shownText(musicChoice(st.soundOptions().MusicOnOff), true);
        const auto satur =
            o.volume ? given(o.volume) : shownText(saturChoice(st.soundOptions().DistSatur), false);
        const auto fade =
            o.fade ? given(o.fade) : shownText(fadeChoice(st.soundOptions().DistFade), false);
        writeSoundOptions(s.paths(), st, music, satur, fade);
        s.noteChanged(st.gamePaths().SoundIniPath);
        readSoundOptions(s.paths(), st);
    }
    if (s.json()) {
        s.document({{"CD_ON_OFF", st.soundOptions().MusicOnOff},
                    {"SXD_DIST_SATUR", st.soundOptions().DistSatur},
                    {"SXD_DIST_FADE", st.soundOptions().DistFade}});
        return;
    }
    s.line({std::string(kMusicKey) + st.soundOptions().MusicOnOff});
    s.line({std::string(kSaturKey) + std::to_string(st.soundOptions().DistSatur)});
    s.line({std::string(kFadeKey) + std::to_string(st.soundOptions().DistFade)});
}

} // namespace

void addOptionsCommand(CLI::App& app, Action& chosen) {
    auto o = std::make_shared<OptionValues>();
    CLI::App* sub =
        app.add_subcommand("options", "The game's sound options: read, or INSERT SOUND OPTIONS");
    sub->add_option("--music", o->music, std::string(kMusicLabel))
        ->check(CLI::IsMember(listEntries(kMusicEntries)));
    sub->add_option("--volume", o->volume, std::string(kSaturLabel))
        ->check(CLI::Range(1, kSaturMax));
    sub->add_option("--fade", o->fade, std::string(kFadeLabel))->check(CLI::Range(1, kFadeMax));
    sub->callback([&chosen, o] { chosen = [o](Session& s) { runOptions(s, *o); }; });
}

} // namespace gw::cli
