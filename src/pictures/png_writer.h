#pragma once
// A picture written as a PNG file, for the files a painter opens in a paint program.

#include "pictures/picture.h"
#include "platform/file_io.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gw {

/// A PNG file a user named: ".png" appended unless the name ends in exactly that.
std::string pngFileTarget(const std::string& path);

/// The PNG file of the picture: 8-bit RGB, or RGB with alpha when `alpha`. Throws Failure
/// err::InvalidArgument for a picture whose pixels do not match its size, or when the library
/// fails.
std::vector<std::byte> encodePng(const Picture& picture, bool alpha);

/// Writes encodePng over `target` through the file writer, so it is never half written.
/// Throws as encodePng, and Failure naming the target when it cannot be written.
void writePng(const Picture& picture, bool alpha, const FileRef& target);

} // namespace gw
