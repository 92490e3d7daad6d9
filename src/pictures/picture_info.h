#pragma once
// What a picture file is, from its headers, and whether a slot takes it as it is; the
// picture is read as a conversion reads it, so that a file called convertible is.

#include "pictures/game_bitmap.h"
#include "pictures/picture_file.h"
#include "platform/file_io.h"

#include <string>

namespace gw {

struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;   ///< as stored: a bitmap's depth, a PNG's samples times depth
    std::string kind;       ///< "8-bit palette, no compression", "RGB with alpha", ...
    bool alpha = false;     ///< the file can hold transparent pixels
    bool takenAsIs = false; ///< the slot takes the file as it is
    int orientation = 1;    ///< a JPEG's EXIF orientation, 1 (upright) to 8
    bool profile = false;   ///< a colour profile is embedded (JPEG APP2, PNG iCCP)
};

/// Reads the file's headers, then the picture as a conversion into the slot reads it. Throws
/// Failure err::FileNotFound/err::PathNotFound/err::PermissionDenied naming the file when it cannot
/// be read, err::InvalidPicture when it is no picture that can be read (unknown kind, damaged or
/// cut short, size of no pixels or above 16384 x 16384), as the conversion would.
PictureInfo pictureInfo(const FileRef& file, const SlotFormat& slot);

} // namespace gw
