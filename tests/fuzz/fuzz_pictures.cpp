// The picture readers (bitmap, PNG, JPEG, told apart by their first bytes): any input is
// either refused with Failure 481 or decoded to a picture of the size its header gives
// (turned as its orientation says); read for a small slot the verdict is the same and the
// picture is reduced by a whole factor, no smaller than the slot; and a small decoded picture
// goes on through the scaler and the palette reduction, whose result keeps entry 0 for the
// transparent colour and stays within its colours.
#include "fuzz_support.h"
#include "pictures/bmp_reader.h"
#include "pictures/jpeg_reader.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_file.h"
#include "pictures/png_reader.h"
#include "platform/failure.h"

#include <algorithm>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    // A smaller limit than the program's, so the fuzzer spends its time on the parsing.
    const gw::PictureLimits limits{1024};
    gw::PictureLimits small = limits;
    small.needWidth = 24;
    small.needHeight = 16;
    gw::Picture reduced;
    bool reducedRefused = false;
    try {
        reduced = gw::decodePicture(bytes, "fuzz", small);
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == gw::err::InvalidPicture);
        reducedRefused = true;
    }
    gw::Picture p;
    try {
        p = gw::decodePicture(bytes, "fuzz", limits);
    } catch (const gw::Failure& f) {
        GW_FUZZ_CHECK(f.number() == gw::err::InvalidPicture);
        GW_FUZZ_CHECK(reducedRefused);
        return 0;
    }
    GW_FUZZ_CHECK(!reducedRefused);
    GW_FUZZ_CHECK(reduced.sourceWidth == p.width && reduced.sourceHeight == p.height);
    GW_FUZZ_CHECK(reduced.width <= p.width && reduced.height <= p.height);
    GW_FUZZ_CHECK(reduced.width >= std::min(p.width, 24) &&
                  reduced.height >= std::min(p.height, 16));
    GW_FUZZ_CHECK(reduced.rgba.size() ==
                  static_cast<std::size_t>(reduced.width) * reduced.height * 4);
    GW_FUZZ_CHECK(p.width >= 1 && p.height >= 1);
    GW_FUZZ_CHECK(p.width <= limits.maxSide && p.height <= limits.maxSide);
    GW_FUZZ_CHECK(p.rgba.size() == static_cast<std::size_t>(p.width) * p.height * 4);
    int w = 0, h = 0;
    switch (gw::sniffPictureFormat(bytes)) {
    case gw::PictureFormat::Bmp: {
        const gw::BmpHeader b = gw::parseBmpHeader(bytes, "fuzz", limits);
        w = b.width, h = b.height;
        break;
    }
    case gw::PictureFormat::Png: {
        const gw::PngHeader b = gw::parsePngHeader(bytes, "fuzz", limits);
        w = b.width, h = b.height;
        break;
    }
    case gw::PictureFormat::Jpeg: {
        const gw::JpegHeader b = gw::parseJpegHeader(bytes, "fuzz", limits);
        const bool turned = b.orientation >= 5 && b.orientation <= 8;
        w = turned ? b.height : b.width, h = turned ? b.width : b.height;
        break;
    }
    case gw::PictureFormat::Unknown:
        GW_FUZZ_CHECK(!"a picture of no known kind was decoded");
    }
    GW_FUZZ_CHECK(w == p.width && h == p.height);

    if (static_cast<long long>(p.width) * p.height <= 64 * 64) {
        gw::ConversionOptions o;
        o.depth = 1 + static_cast<int>(size % 8);
        o.dither = (size & 8) != 0;
        o.fit = (size & 16) ? gw::Fit::Stretch : gw::Fit::Keep;
        const gw::SlotFormat slot{24, 16, (size & 32) ? 4 : 8};
        const gw::IndexedPicture q = gw::convertPicture(p, slot, o);
        GW_FUZZ_CHECK(q.width == 24 && q.height == 16 && q.bits == slot.bits);
        GW_FUZZ_CHECK(q.palette.size() == (std::size_t{1} << slot.bits));
        GW_FUZZ_CHECK(q.palette[0] == o.transparent);
        GW_FUZZ_CHECK(q.coloursUsed() <= gw::conversionColours(slot, o));
    }
    return 0;
}
