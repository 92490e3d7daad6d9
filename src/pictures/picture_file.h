#pragma once
// A picture file of the user's, whatever its kind: told apart by its first bytes (never by
// its name), read whole, and decoded by the reader of its kind.

#include "pictures/picture.h"
#include "platform/file_io.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace gw {

enum class PictureFormat { Unknown, Bmp, Png, Jpeg };

/// The kind of picture the bytes hold, by their signature.
PictureFormat sniffPictureFormat(std::span<const std::byte> bytes);

/// "Windows bitmap", "PNG", "JPEG", "unknown".
std::string pictureFormatName(PictureFormat format);

/// The largest picture file read: a 16384 x 16384 bitmap of 32 bits with room to spare.
inline constexpr std::uint64_t kMaxPictureFileBytes = 1100ull * 1024 * 1024;

/// The whole file, refused (Failure err::InvalidPicture) when it is larger than any picture that
/// can be taken. Throws Failure err::FileNotFound/err::PathNotFound/err::PermissionDenied... naming
/// the file when it cannot be read.
std::vector<std::byte> readPictureBytes(const FileRef& file);

/// Decodes bytes of any kind the readers take. Throws Failure err::InvalidPicture naming `shown`
/// when no reader takes them ("not a picture that can be read; PNG, JPEG and Windows bitmaps are"),
/// and as the reader of the kind does for a damaged, cut-short or over-large picture.
Picture decodePicture(std::span<const std::byte> bytes, const std::string& shown,
                      const PictureLimits& limits = {});

/// readPictureBytes then decodePicture.
Picture readPicture(const FileRef& file, const PictureLimits& limits = {});

} // namespace gw
