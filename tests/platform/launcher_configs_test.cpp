// The launchers' own files name prefixes in their own formats: Lutris's YAML game files,
// Steam's libraryfolders.vdf (both its formats) and Heroic's JSON configuration.

#include "platform/launcher_configs.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using Texts = std::vector<std::string>;

// The key has to be exactly "prefix", in whatever section it stands, and values come back in the
// order of the text. prefix_command, notprefix, the commented line and the entry without a value
// all give nothing.
TEST(LauncherConfigs, LutrisPrefixEntriesInEveryForm) {
    const std::string yaml = "game:\n"
                             "  exe: /home/u/Games/f1rs/drive_c/F1RS/F1RS.exe\n"
                             "  prefix: /home/u/Games/f1rs\n"
                             "  working_dir: /home/u/Games/f1rs\n"
                             "system:\n"
                             "  prefix_command: ''\n"
                             "wine:\n"
                             "  prefix: '/home/u/Wine Prefixes/it''s'\r\n"
                             "other:\n"
                             "  prefix: \"/home/u/q \\\"x\\\"\"\n"
                             "  prefix: ~/Games/tilde # where it went\n"
                             "  prefix:\n"
                             "# prefix: /commented/out\n"
                             "  notprefix: /no\n";
    // In single quotes a doubled quote stands for one, so it''s gives it's, and the carriage
    // return after it is not part of the value. In double quotes the backslash escapes are undone.
    // The unquoted value loses its trailing comment and has its tilde replaced by the home folder.
    EXPECT_EQ(lutrisPrefixes(yaml, "/home/u"),
              (Texts{"/home/u/Games/f1rs", "/home/u/Wine Prefixes/it's", "/home/u/q \"x\"",
                     "/home/u/Games/tilde"}));
    EXPECT_EQ(lutrisPrefixes("prefix: ~\n", ""), Texts{"~"}); // no home: left as written
    EXPECT_TRUE(lutrisPrefixes("game:\n  exe: x\n", "/h").empty());
}

// The current format holds a block for each library with its folder under "path"; the older one
// puts the folder directly behind a numbered key.
TEST(LauncherConfigs, SteamLibrariesOfBothFormats) {
    const std::string current = "\"libraryfolders\"\n"
                                "{\n"
                                "\t\"0\"\n"
                                "\t{\n"
                                "\t\t\"path\"\t\t\"/home/u/.local/share/Steam\"\n"
                                "\t\t\"label\"\t\t\"\"\n"
                                "\t\t\"apps\"\n"
                                "\t\t{\n"
                                "\t\t\t\"228980\"\t\t\"255064669\"\n"
                                "\t\t}\n"
                                "\t}\n"
                                "\t\"1\"\n"
                                "\t{\n"
                                "\t\t\"path\"\t\t\"/mnt/games/Steam \\\"Library\\\"\"\n"
                                "\t\t// a comment \"path\" \"/not/this\"\n"
                                "\t}\n"
                                "}\n";
    // Only "path" counts inside a block, so the label and the app numbers are passed over, as is
    // the "path" behind the // comment.
    EXPECT_EQ(steamLibraries(current),
              (Texts{"/home/u/.local/share/Steam", "/mnt/games/Steam \"Library\""}));
    const std::string older = "\"LibraryFolders\"\n"
                              "{\n"
                              "\t\"TimeNextStatsReport\"\t\t\"1614286480\"\n"
                              "\t\"ContentStatsID\"\t\t\"-4417\"\n"
                              "\t\"1\"\t\t\"/mnt/old/SteamLibrary\"\n"
                              "\t\"2\"\t\t\"D:\\\\Steam\"\n"
                              "}\n";
    // TimeNextStatsReport and ContentStatsID have values too, but their keys are not numbers. The
    // doubled backslash in the file becomes a single one.
    EXPECT_EQ(steamLibraries(older), (Texts{"/mnt/old/SteamLibrary", "D:\\Steam"}));
    // Unclosed braces and an unclosed quote end in an empty list, not in an exception or an
    // endless read.
    EXPECT_TRUE(steamLibraries("not a vdf {{{ \"").empty());
}

TEST(LauncherConfigs, HeroicPrefixesAndFoldersOfPrefixesAtAnyDepth) {
    const std::string games = R"({
        "Game1": {"winePrefix": "/home/u/Games/Heroic/Prefixes/default/Game One",
                  "wineVersion": {"bin": "/usr/bin/wine", "name": "Wine"}},
        "Game2": {"WinePrefix": "~/Prefixes/two", "nested": [{"winePrefix": "/deep"}]},
        "Game3": {"winePrefix": ""}
    })";
    const HeroicPrefixes g = heroicPrefixes(games, "/home/u");
    // The key is accepted with a small or a capital first letter, and also inside the array in
    // Game2. The empty value of Game3 is left out, since it names no folder.
    EXPECT_EQ(g.prefixes, (Texts{"/home/u/Games/Heroic/Prefixes/default/Game One",
                                 "/home/u/Prefixes/two", "/deep"}));
    EXPECT_TRUE(g.prefixFolders.empty());
    const std::string config =
        R"({"defaultSettings": {"defaultWinePrefix": "/home/u/Games/Heroic/Prefixes/default",
                                "winePrefix": "/home/u/Games/Heroic/Prefixes/default/x"}})";
    const HeroicPrefixes c = heroicPrefixes(config, "/home/u");
    // defaultWinePrefix names a folder that holds prefixes, so it is kept apart from winePrefix,
    // which names a prefix itself.
    EXPECT_EQ(c.prefixFolders, Texts{"/home/u/Games/Heroic/Prefixes/default"});
    EXPECT_EQ(c.prefixes, Texts{"/home/u/Games/Heroic/Prefixes/default/x"});
    EXPECT_TRUE(heroicPrefixes("{not json", "/h").prefixes.empty());
    // A file nested a million deep is read without running out of stack, and gives nothing.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    EXPECT_TRUE(heroicPrefixes(deep, "/h").prefixes.empty());
}

} // namespace
} // namespace gw
