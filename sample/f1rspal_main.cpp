// Stand-in for the game's palette converter: turns a 24-bit (or 8-bit) bitmap into an 8-bit
// one whose transparent colour has palette entry 0, with at most 2^DEPTH colours in all.

#include "palette_quantiser.h"
#include "standin_tool.h"

namespace fs = std::filesystem;
using namespace gw;
using namespace gw::sample;

namespace {

// Splits at commas and accepts exactly three numbers: "255,0,255" gives magenta, while "255,0"
// fails the count. For the last part comma is npos, and substr cuts the oversized length down to
// the end of the text. After a trailing comma start equals the length, which substr still permits.
std::optional<Rgb> parseColour(const std::string& text) {
    std::vector<int> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        auto n = plainNumber(std::string_view(text).substr(start, comma - start), 0, 255);
        if (!n)
            return std::nullopt;
        parts.push_back(*n);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != 3)
        return std::nullopt;
    return Rgb{std::uint8_t(parts[0]), std::uint8_t(parts[1]), std::uint8_t(parts[2])};
}

} // namespace

int main(int argc, char** argv) {
    StandinTool tool{
        "f1rspal",
        "  f1rspal.exe IN OUT R,G,B DEPTH  convert IN into the 8-bit OUT (both from the working\n"
        "                                  folder); pixels of colour R,G,B (0..255 each) become\n"
        "                                  palette entry 0; at most 2^DEPTH colours (DEPTH 4..8)\n",
        "The game's tool converts a 24-bit car picture to the game's palette.", nullptr,
        [](const std::vector<std::string>& args) -> std::function<void()> {
            if (args.size() != 4)
                throw UsageError("expected four arguments");
            auto transparent = parseColour(args[2]);
            if (!transparent)
                throw UsageError("the transparent colour must read R,G,B with 0..255 each, not \"" +
                                 args[2] + "\"");
            auto depth = plainNumber(args[3], 4, 8);
            if (!depth)
                throw UsageError("the depth must be 4 to 8, not \"" + args[3] + "\"");
            fs::path in = argumentPath(args[0]);
            fs::path out = argumentPath(args[1]);
            Rgb t = *transparent;
            // Depth 4 gives 16 colours and depth 8 gives 256, both within the range quantise
            // accepts. Entry 0 is taken by the transparent colour, so depth 4 leaves 15 for the
            // rest of the picture.
            int colours = 1 << *depth;
            // The values are captured by copy because the locals are gone when the function runs.
            // IN is fully decoded before OUT is written.
            return [in, out, t, colours] { quantise(BmpImage::load(in), colours, t).save(out); };
        }};
    return runStandin(tool, argc, argv);
}
