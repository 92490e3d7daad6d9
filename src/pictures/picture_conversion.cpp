/*
 * Takes a picture file into a slot: decoded, scaled to the slot's size, reduced to its palette and
 * written. previewPictureBytes does everything but the writing, and putPictureIntoSlot runs it
 * before touching the target, so the preview and the written file come from the same steps. Bytes
 * the slot takes as they are skip scaling and reduction. decodeGameBitmap and toRgba go the other
 * way, from a bitmap's bytes to palette indices and on to colours with alpha.
 */
#include "pictures/picture_conversion.h"

#include "pictures/bmp_reader.h"
#include "pictures/picture_file.h"
#include "pictures/picture_quantiser.h"
#include "pictures/picture_scaler.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "platform/le_bytes.h"

#include <algorithm>

namespace gw {

int conversionColours(const SlotFormat& slot, const ConversionOptions& o) {
    // Checked before the shift, which is undefined for a negative count.
    if (o.depth < 1 || o.depth > 8)
        throw Failure(err::InvalidArgument,
                      "The depth limit must be 1 to 8, not " + std::to_string(o.depth));
    // The smaller limit wins: depth 6 gives 64 colours in an 8-bit slot, but only 16 in a 4-bit
    // one.
    return std::min(1 << o.depth, 1 << slot.bits);
}

PictureLimits limitsFor(const std::optional<SlotFormat>& slot) {
    // A preview of a slot of unknown form shows the picture up to this size.
    constexpr int kShownWithoutSlot = 1024;
    PictureLimits l;
    // These are the least the reader must deliver, not the final size; bringing the picture to the
    // slot's exact size is left to scalePicture.
    l.needWidth = slot ? slot->width : kShownWithoutSlot;
    l.needHeight = slot ? slot->height : kShownWithoutSlot;
    return l;
}

namespace {

QuantiseOptions quantiseOptions(const SlotFormat& slot, const ConversionOptions& o) {
    QuantiseOptions q;
    q.transparent = o.transparent;
    q.maxColours = std::max(2, conversionColours(slot, o));
    q.bits = slot.bits;
    q.dither = o.dither;
    q.keepTransparentColourPixels = o.keepTransparentColourPixels;
    return q;
}

} // namespace

IndexedPicture convertPicture(const Picture& picture, const SlotFormat& slot,
                              const ConversionOptions& o) {
    // Built before the scaling, so a depth out of range throws before that work is done.
    const QuantiseOptions q = quantiseOptions(slot, o);
    return quantisePicture(scalePicture(picture, slot.width, slot.height, o.fit), q);
}

IndexedPicture decodeGameBitmap(std::span<const std::byte> b, const std::string& shown) {
    const BmpHeader h = parseBmpHeader(b, shown);
    // Deeper bitmaps hold colours instead of palette indices, and the shift below would wrap for
    // more than 8 bits.
    if (h.compression != 0 || h.bits > 8)
        throw Failure(err::InvalidPicture, shown + " is not an uncompressed palette bitmap");
    IndexedPicture p;
    p.width = h.width;
    p.height = h.height;
    p.bits = h.bits;
    for (std::uint32_t i = 0; i < h.paletteEntries; ++i) {
        const std::size_t at = h.paletteOffset + static_cast<std::size_t>(i) * h.paletteEntrySize;
        // A bitmap stores each palette entry as blue, green, red, hence the reversed offsets.
        p.palette.push_back({le::u8(b, at + 2), le::u8(b, at + 1), le::u8(b, at)});
    }
    // A file may list fewer entries than its depth allows. Filling up to 2^bits with black gives
    // every index the mask below can produce a palette entry.
    p.palette.resize(std::size_t{1} << h.bits, Rgb8{});
    // Bitmap rows are padded to whole groups of 4 bytes: 10 pixels of 4 bits are 40 bits, and (40
    // + 31) / 32 = 2 groups make 8 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(h.width) * h.bits + 31) / 32) * 4;
    p.indices.resize(static_cast<std::size_t>(h.width) * h.height);
    for (int row = 0; row < h.height; ++row) {
        // Rows are stored bottom first unless the header says otherwise: with height 3, the file's
        // row 0 becomes y 2.
        const int y = h.topDown ? row : h.height - 1 - row;
        const std::size_t src = h.dataOffset + stride * static_cast<std::size_t>(row);
        for (int x = 0; x < h.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * h.bits;
            // The leftmost pixel sits in a byte's highest bits. With 4 bits, x 0 is shifted by 4
            // and x 1 by 0; with 8 bits the shift stays 0.
            const unsigned shift = 8 - h.bits - static_cast<unsigned>(bit % 8);
            p.indices[static_cast<std::size_t>(y) * h.width + x] = static_cast<std::uint8_t>(
                (le::u8(b, src + bit / 8) >> shift) & ((1u << h.bits) - 1));
        }
    }
    return p;
}

Picture toRgba(const IndexedPicture& p) {
    Picture out;
    out.width = p.width;
    out.height = p.height;
    out.rgba.resize(p.indices.size() * 4);
    for (std::size_t i = 0; i < p.indices.size(); ++i) {
        const std::uint8_t index = p.indices[i];
        const Rgb8 c = index < p.palette.size() ? p.palette[index] : Rgb8{};
        out.rgba[4 * i] = c.r;
        out.rgba[4 * i + 1] = c.g;
        out.rgba[4 * i + 2] = c.b;
        // The entry's number decides, not its colour: another entry holding the same colour as
        // entry 0 stays opaque.
        out.rgba[4 * i + 3] = index == 0 ? 0 : 255;
    }
    return out;
}

PicturePreview previewPictureBytes(std::span<const std::byte> bytes, const std::string& shown,
                                   const SlotFormat& slot, const ConversionOptions& o) {
    (void)conversionColours(slot, o); // options out of range are refused even for a copy
    PicturePreview p;
    p.original = decodePicture(bytes, shown, limitsFor(slot));
    p.takenAsIs = slotTakesAsIs(bytes, slot);
    if (p.takenAsIs) {
        // The copy is decoded only to be shown and counted. transparentColourPixels stays 0 on
        // this path.
        p.converted = decodeGameBitmap(bytes, shown);
    } else {
        const Picture scaled = scalePicture(p.original, slot.width, slot.height, o.fit);
        // Counted on the scaled picture, as that is what reaches the slot, and before quantising,
        // which replaces the pixels' colours with palette entries.
        p.transparentColourPixels = transparentColourPixels(scaled, o.transparent);
        p.converted = quantisePicture(scaled, quantiseOptions(slot, o));
    }
    p.coloursUsed = p.converted.coloursUsed();
    return p;
}

PicturePreview previewPicture(const FileRef& source, const SlotFormat& slot,
                              const ConversionOptions& o) {
    const std::vector<std::byte> bytes = readPictureBytes(source);
    return previewPictureBytes(bytes, source.shown, slot, o);
}

SlotWrite putPictureIntoSlot(const FileRef& source, const SlotFormat& slot,
                             const ConversionOptions& o, const FileRef& target) {
    // The file is read once, and the same bytes are judged and then copied, so a source that
    // changes meanwhile cannot slip in unchecked.
    const std::vector<std::byte> bytes = readPictureBytes(source);
    // An unreadable picture or a bad option throws here, before anything is written to the target.
    const PicturePreview p = previewPictureBytes(bytes, source.shown, slot, o);
    if (p.takenAsIs)
        writeWholeFile(target, bytes);
    else
        writeGameBitmap(p.converted, target);
    return {p.takenAsIs, p.coloursUsed, p.transparentColourPixels};
}

} // namespace gw
