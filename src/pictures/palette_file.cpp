/*
 * Turns a list of colours into the bytes of one of three palette file formats, and gets such lists
 * from a slot's picture. The format follows from a short name or from a path's ending.
 * encodePaletteFile builds the whole file in memory and writePaletteFile passes it on only when
 * complete, so a refused list leaves the target unwritten. The colours are either the decoded
 * bitmap's own palette or that of a trial conversion, of which only the palette is kept.
 */
#include "pictures/palette_file.h"

#include "pictures/picture_file.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"

#include <algorithm>

namespace gw {
namespace {

constexpr std::size_t kMostColours = 256;

void append(std::vector<std::byte>& out, std::string_view text) {
    for (char c : text)
        out.push_back(static_cast<std::byte>(c));
}

std::string rgbText(const Rgb8& c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// GIMP aligns its own files in columns of three; it reads any blanks between the numbers.
std::string padded(int v) {
    std::string s = std::to_string(v);
    // The subtraction is unsigned, so v may have at most three characters, as any channel value
    // from 0 to 255 has; a longer one would wrap to a huge count. 7 becomes two blanks and a 7.
    return std::string(3 - s.size(), ' ') + s;
}

// A name with a line break would end the Name line early and make the rest an entry.
std::string oneLine(const std::string& name) {
    std::string s = name;
    // Each break character becomes one blank, so a CR LF pair leaves two.
    std::replace_if(
        s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return s;
}

} // namespace

// The match is exact: no leading dot and lower case only. Anything else gives an empty result,
// which the caller must handle.
std::optional<PaletteFileFormat> paletteFileFormatNamed(std::string_view name) {
    if (name == "gpl")
        return PaletteFileFormat::Gimp;
    if (name == "act")
        return PaletteFileFormat::Photoshop;
    if (name == "pal")
        return PaletteFileFormat::Jasc;
    return std::nullopt;
}

std::string paletteFileEnding(PaletteFileFormat format) {
    switch (format) {
    case PaletteFileFormat::Gimp:
        return ".gpl";
    case PaletteFileFormat::Photoshop:
        return ".act";
    case PaletteFileFormat::Jasc:
        return ".pal";
    }
    return {};
}

PaletteFileTarget paletteFileTarget(const std::string& path) {
    for (PaletteFileFormat f :
         {PaletteFileFormat::Gimp, PaletteFileFormat::Photoshop, PaletteFileFormat::Jasc}) {
        const std::string ending = paletteFileEnding(f);
        // The path must be longer than the ending, so a bare ".gpl" does not count as having one
        // and becomes ".gpl.gpl". Case matters as well: "a.ACT" becomes "a.ACT.gpl".
        if (path.size() > ending.size() && path.ends_with(ending))
            return {path, f};
    }
    return {path + ".gpl", PaletteFileFormat::Gimp};
}

std::vector<std::byte> encodePaletteFile(std::span<const Rgb8> colours, PaletteFileFormat format,
                                         const std::string& name) {
    // The upper limit also protects the Photoshop branch, whose table has a fixed 256 places and
    // is written by index.
    if (colours.empty() || colours.size() > kMostColours)
        throw Failure(err::InvalidArgument, "A palette file holds 1 to 256 colours, not " +
                                                std::to_string(colours.size()));
    std::vector<std::byte> out;
    switch (format) {
    case PaletteFileFormat::Gimp: {
        append(out, "GIMP Palette\nName: " + oneLine(name) + "\nColumns: 16\n#\n");
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Rgb8& c = colours[i];
            append(out, padded(c.r) + " " + padded(c.g) + " " + padded(c.b) + "\tIndex " +
                            std::to_string(i) + "\n");
        }
        break;
    }
    case PaletteFileFormat::Photoshop: {
        // 768 bytes of colours and 4 of trailer make 772. Filling with zeros first is what leaves
        // the unused entries black.
        out.assign(kMostColours * 3 + 4, std::byte{0});
        for (std::size_t i = 0; i < colours.size(); ++i) {
            out[i * 3] = std::byte{colours[i].r};
            out[i * 3 + 1] = std::byte{colours[i].g};
            out[i * 3 + 2] = std::byte{colours[i].b};
        }
        // Photoshop's two trailing numbers are big-endian, unlike the game's files.
        const std::size_t n = colours.size();
        // 256 colours do not fit one byte: they are written as 1, 0, and 64 colours as 0, 64.
        out[768] = static_cast<std::byte>(n >> 8);
        out[769] = static_cast<std::byte>(n & 0xff);
        out[770] = std::byte{0}; // the transparent entry: 0, as in the game
        out[771] = std::byte{0};
        break;
    }
    case PaletteFileFormat::Jasc: {
        append(out, "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n");
        for (const Rgb8& c : colours)
            append(out, rgbText(c) + "\r\n");
        break;
    }
    }
    return out;
}

void writePaletteFile(std::span<const Rgb8> colours, PaletteFileFormat format,
                      const std::string& name, const FileRef& target) {
    // Encoding comes first because it may throw.
    const std::vector<std::byte> bytes = encodePaletteFile(colours, format, name);
    writeWholeFile(target, bytes);
}

std::vector<Rgb8> slotPicturePalette(const FileRef& slotPicture) {
    return decodeGameBitmap(readPictureBytes(slotPicture), slotPicture.shown).palette;
}

std::vector<Rgb8> insertOptionsPalette(const FileRef& slotPicture, const SlotFormat& slot,
                                       const ConversionOptions& options) {
    // Works out the count before the file is read, so a depth out of range is refused first.
    const int colours = conversionColours(slot, options);
    // toRgba gives entry 0 an alpha of 0, so the free area enters the conversion as transparency
    // and not as a colour of its own.
    const Picture shown =
        toRgba(decodeGameBitmap(readPictureBytes(slotPicture), slotPicture.shown));
    std::vector<Rgb8> palette = convertPicture(shown, slot, options).palette;
    // Sets the length to what the options allow, whatever the conversion returned: depth 6 gives
    // 64 entries for an 8-bit slot but 16 for a 4-bit one. Entries added here are black.
    palette.resize(static_cast<std::size_t>(colours), Rgb8{});
    palette[0] = options.transparent;
    return palette;
}

} // namespace gw
