// A tool launcher given as one text is split into words as a POSIX shell splits them, with no
// expansion, and texts a shell would refuse are refused.

#include "platform/command_words.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using Words = std::vector<std::string>;

TEST(CommandWords, SplitAsAShellWouldWithoutExpanding) {
    const std::pair<std::string, Words> cases[] = {
        {"wine", {"wine"}},
        {"flatpak-spawn --host wine", {"flatpak-spawn", "--host", "wine"}},
        {"  a \t b\n c  ", {"a", "b", "c"}},
        {"'/opt/my wine/bin/wine64'", {"/opt/my wine/bin/wine64"}},
        {"\"/opt/my wine/proton\" run", {"/opt/my wine/proton", "run"}},
        {"/opt/my\\ wine/proton run", {"/opt/my wine/proton", "run"}},
        {"a'b c'd", {"ab cd"}},              // quotes join with what touches them
        {"x '' \"\" y", {"x", "", "", "y"}}, // empty quotes make empty words
        {"'it''s'", {"its"}},                // two quoted parts, no escape in ''
        {"\"say \\\"hi\\\" \\\\ \\$HOME\"", {"say \"hi\" \\ $HOME"}},
        {"\"a\\b\"", {"a\\b"}}, // other backslashes stay in ""
        {"'a\\b'", {"a\\b"}},   // and in ''
        {"$HOME ~/bin/wine *.exe `id`", {"$HOME", "~/bin/wine", "*.exe", "`id`"}},
        {"a;b|c&&d > e", {"a;b|c&&d", ">", "e"}}, // no operators, plain characters
        {"one\\\ntwo", {"onetwo"}},               // backslash-newline joins
        {"\"one\\\ntwo\"", {"onetwo"}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(splitCommandWords(text), words) << text;
}

TEST(CommandWords, TextsAShellWouldRefuseAreRefused) {
    for (const char* text : {"", "   ", "'open", "\"open", "wine \"a\\\"", "trailing\\"}) {
        try {
            splitCommandWords(text);
            ADD_FAILURE() << "accepted: [" << text << "]";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::InvalidArgument) << text;
            EXPECT_NE(f.description().find(text), std::string::npos) << f.description();
        }
    }
}

} // namespace
} // namespace gw
