/*
 * Gets from a file or its bytes to pixels in three steps: the length is checked and the file read,
 * the first bytes choose a format, and that format's reader does the decoding. The steps can be
 * used singly, so a caller that also needs the raw bytes reads them once and passes them on.
 */
#include "pictures/picture_file.h"

#include "pictures/bmp_reader.h"
#include "pictures/jpeg_reader.h"
#include "pictures/png_reader.h"
#include "platform/failure.h"

namespace gw {

PictureFormat sniffPictureFormat(std::span<const std::byte> b) {
    // A match tells only which reader to try; damage further on is for that reader to find.
    if (looksLikePng(b))
        return PictureFormat::Png;
    if (looksLikeJpeg(b))
        return PictureFormat::Jpeg;
    if (looksLikeBmp(b))
        return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}

std::string pictureFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Bmp:
        return "Windows bitmap";
    case PictureFormat::Png:
        return "PNG";
    case PictureFormat::Jpeg:
        return "JPEG";
    // Leaves the switch for the shared return, which also serves a value outside the enum.
    case PictureFormat::Unknown:
        break;
    }
    return "unknown";
}

std::vector<std::byte> readPictureBytes(const FileRef& file) {
    // The length is asked first, so an oversized file is refused before memory is taken for it.
    // The message rounds down: one byte over the limit still reads as 1100 MiB.
    const std::uint64_t length = fileLength(file);
    if (length > kMaxPictureFileBytes)
        throw Failure(err::InvalidPicture, file.shown + " is " + std::to_string(length >> 20) +
                                               " MiB long, larger than any picture that can be "
                                               "taken");
    return readWholeFile(file);
}

Picture decodePicture(std::span<const std::byte> bytes, const std::string& shown,
                      const PictureLimits& limits) {
    switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Png:
        return decodePng(bytes, shown, limits);
    case PictureFormat::Jpeg:
        return decodeJpeg(bytes, shown, limits);
    case PictureFormat::Bmp:
        return decodeBmp(bytes, shown, limits);
    case PictureFormat::Unknown:
        break;
    }
    throw Failure(err::InvalidPicture, shown + " is not a picture that can be read; PNG, JPEG "
                                               "and Windows bitmap files are");
}

Picture readPicture(const FileRef& file, const PictureLimits& limits) {
    const std::vector<std::byte> bytes = readPictureBytes(file);
    return decodePicture(bytes, file.shown, limits);
}

} // namespace gw
