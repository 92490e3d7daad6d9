/*
 * Builds a description of one picture file from its header and proves the file readable before
 * returning it. The bytes are loaded once, and their signature picks the parser whose header fills
 * size, depth, alpha and a short text. An unknown signature ends in a Failure, while a known one
 * goes on to a full decode whose pixels are thrown away. Only the bitmap branch asks whether the
 * slot takes the file unchanged, so PNG and JPEG keep the default of false.
 */
#include "pictures/picture_info.h"

#include "pictures/bmp_reader.h"
#include "pictures/jpeg_reader.h"
#include "pictures/picture_conversion.h"
#include "pictures/png_reader.h"
#include "platform/failure.h"

namespace gw {
namespace {

std::string bmpKind(const BmpHeader& h) {
    std::string k = std::to_string(h.bits) + "-bit";
    if (h.bits <= 8)
        k += " palette of " + std::to_string(h.paletteEntries);
    k += ", compression " + bmpCompressionName(h.compression);
    k += h.topDown ? ", top row first" : ", bottom row first";
    return k;
}

std::string pngKind(const PngHeader& h) {
    // Palette is asked first, so a header with both the palette and the colour flag set reads as
    // "palette".
    std::string k = h.palette ? "palette" : h.colour ? "RGB" : "grey";
    if (h.alpha)
        k += " with alpha";
    return k + ", " + std::to_string(h.bitDepth) + " bits a sample";
}

} // namespace

PictureInfo pictureInfo(const FileRef& file, const SlotFormat& slot) {
    // Signature, header and decode all judge this one buffer, so they cannot disagree if the file
    // changes on disk meanwhile.
    const std::vector<std::byte> b = readPictureBytes(file);
    PictureInfo info;
    info.format = sniffPictureFormat(b);
    switch (info.format) {
    case PictureFormat::Bmp: {
        const BmpHeader h = parseBmpHeader(b, file.shown);
        info.width = h.width;
        info.height = h.height;
        info.bitsPerPixel = h.bits;
        info.kind = bmpKind(h);
        // Alpha comes from a non-empty fourth mask at 16 or 32 bits, or from compression 1 or 2,
        // the run-length kinds, whose streams can skip pixels and leave them without a colour.
        info.alpha = ((h.bits == 16 || h.bits == 32) && h.masks[3] != 0) || h.compression == 1 ||
                     h.compression == 2;
        info.takenAsIs = slotTakesAsIs(b, slot);
        break;
    }
    case PictureFormat::Png: {
        const PngHeader h = parsePngHeader(b, file.shown);
        info.profile = h.profile;
        info.width = h.width;
        info.height = h.height;
        // A palette pixel is a single index, whatever its alpha flag says. RGB with alpha at 16
        // bits a sample gives (3 + 1) * 16 = 64 bits per pixel; grey with alpha at 8 bits gives
        // 16.
        const int samples = h.palette ? 1 : (h.colour ? 3 : 1) + (h.alpha ? 1 : 0);
        info.bitsPerPixel = samples * h.bitDepth;
        info.kind = pngKind(h);
        info.alpha = h.alpha;
        break;
    }
    case PictureFormat::Jpeg: {
        const JpegHeader h = parseJpegHeader(b, file.shown);
        info.width = h.width;
        info.height = h.height;
        info.bitsPerPixel = 8 * h.components;
        info.kind = std::string(h.components == 1   ? "grey"
                                : h.components == 4 ? "CMYK"
                                                    : "colour") +
                    (h.progressive ? ", progressive"
                     : h.baseline  ? ", baseline"
                                   : ", extended sequential") +
                    (h.arithmetic ? ", arithmetic-coded" : "");
        info.orientation = h.orientation;
        info.profile = h.profile;
        break;
    }
    case PictureFormat::Unknown:
        throw Failure(err::InvalidPicture, file.shown + " is not a picture that can be read; PNG, "
                                                        "JPEG and Windows bitmap files are");
    }
    // Read whole as a conversion reads it, so that what is called convertible is.
    (void)decodePicture(b, file.shown, limitsFor(slot));
    // Reached only when the decode did not throw; the size reported is still the header's.
    return info;
}

} // namespace gw
