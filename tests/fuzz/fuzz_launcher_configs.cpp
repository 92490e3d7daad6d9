// The launchers' files and the tool launcher's command line, read from whatever a home folder
// or the environment holds (the first byte picks the reader): no reader fails or hangs, each
// name it gives is a whole one, and a split command line, quoted again, splits the same way.
#include "fuzz_support.h"
#include "platform/command_words.h"
#include "platform/failure.h"
#include "platform/launcher_configs.h"

#include <string_view>

namespace {

std::string quoted(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        out += " '";
        for (char c : w)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        out += "'";
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0:
        for (const std::string& p : gw::lutrisPrefixes(text, "/home/u")) {
            GW_FUZZ_CHECK(!p.empty());
            GW_FUZZ_CHECK(p.find('\n') == std::string::npos);
            GW_FUZZ_CHECK(!p.starts_with("~/"));
        }
        break;
    case 1:
        for (const std::string& l : gw::steamLibraries(text))
            GW_FUZZ_CHECK(!l.empty());
        break;
    case 2: {
        const gw::HeroicPrefixes h = gw::heroicPrefixes(text, "/home/u");
        for (const auto* list : {&h.prefixes, &h.prefixFolders})
            for (const std::string& p : *list)
                GW_FUZZ_CHECK(!p.empty() && !p.starts_with("~/"));
        break;
    }
    default:
        try {
            const std::vector<std::string> words = gw::splitCommandWords(text);
            GW_FUZZ_CHECK(!words.empty());
            GW_FUZZ_CHECK(gw::splitCommandWords(quoted(words)) == words);
        } catch (const gw::Failure& f) {
            GW_FUZZ_CHECK(f.number() == gw::err::InvalidArgument);
        }
    }
    return 0;
}
