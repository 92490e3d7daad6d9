#pragma once
// A palette as a file a paint program loads: GIMP's text palette (.gpl), Photoshop's colour
// table (.act) and Paint Shop Pro's JASC palette (.pal). A painter works in the game's
// colours when the program offers only them.

#include "pictures/game_bitmap.h"
#include "pictures/picture.h"
#include "pictures/picture_conversion.h"
#include "platform/file_io.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

enum class PaletteFileFormat { Gimp, Photoshop, Jasc };

/// The format of a name as the command line and the window give it: "gpl", "act", "pal".
std::optional<PaletteFileFormat> paletteFileFormatNamed(std::string_view name);

/// ".gpl", ".act", ".pal".
std::string paletteFileEnding(PaletteFileFormat format);

/// A palette file a user named: its format by its ending (".gpl", ".act", ".pal", with case),
/// or GIMP's with ".gpl" appended to a name with none of them.
struct PaletteFileTarget {
    std::string path;
    PaletteFileFormat format = PaletteFileFormat::Gimp;
};
PaletteFileTarget paletteFileTarget(const std::string& path);

/// The file's bytes. GIMP: "GIMP Palette", "Name: " + name, "Columns: 16", a comment, then one line
/// "R G B<tab>Index N" per colour. Photoshop: 256 entries of red, green, blue (entries past the
/// colours black), then the number of colours and the transparent entry, 0, each two bytes with the
/// high byte first. JASC: "JASC-PAL", "0100", the number of colours, then "R G B" per colour, lines
/// ended by CR LF. Throws Failure err::InvalidArgument for no colours, or more than 256.
std::vector<std::byte> encodePaletteFile(std::span<const Rgb8> colours, PaletteFileFormat format,
                                         const std::string& name);

/// Writes encodePaletteFile over `target` through the file writer, so it is never half
/// written. Throws as encodePaletteFile, and Failure naming the target when it cannot be written.
void writePaletteFile(std::span<const Rgb8> colours, PaletteFileFormat format,
                      const std::string& name, const FileRef& target);

/// The palette of the slot's picture as its file holds it: every entry of its depth (256 for a
/// car), entry 0 the transparent colour. Throws Failure
/// err::FileNotFound/err::PathNotFound/err::PermissionDenied naming the file when it cannot be
/// read, err::InvalidPicture when it is no uncompressed palette bitmap.
std::vector<Rgb8> slotPicturePalette(const FileRef& slotPicture);

/// The palette the Insert Options give the slot's picture: the picture converted with the
/// transparent colour and the depth limit, entry 0 the transparent colour, as many entries as the
/// limit allows (2^depth, at most the slot's). Throws as slotPicturePalette, and Failure
/// err::InvalidArgument for a depth out of range.
std::vector<Rgb8> insertOptionsPalette(const FileRef& slotPicture, const SlotFormat& slot,
                                       const ConversionOptions& options);

} // namespace gw
