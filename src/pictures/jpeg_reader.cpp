#include "pictures/jpeg_reader.h"

#include "pictures/colour_profile.h"
#include "pictures/picture_orientation.h"
#include "pictures/picture_reducer.h"
#include "platform/failure.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace gw {
namespace {

struct ErrorHandler {
    jpeg_error_mgr mgr; // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpOut(j_common_ptr c) {
    auto* e = reinterpret_cast<ErrorHandler*>(c->err);
    (*c->err->format_message)(c, e->message);
    std::longjmp(e->jump, 1);
}

extern "C" void onError(j_common_ptr c) {
    jumpOut(c);
}

// libjpeg goes on after a file that ends early or damaged data, filling the rest with grey;
// such a picture is refused instead. Other warnings (stray bytes between markers, an unusual
// version) are harmless and stay quiet.
extern "C" void onMessage(j_common_ptr c, int level) {
    if (level >= 0)
        return;
    switch (c->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HUFF_BAD_CODE:
        jumpOut(c);
    default:
        return;
    }
}

[[noreturn]] void refuse(const std::string& shown, const std::string& why) {
    throw Failure(err::InvalidPicture, shown + " is not a JPEG picture that can be read: " + why);
}

struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorHandler err{};
    JOCTET* icc = nullptr; ///< libjpeg's copy of the embedded profile, malloc'ed
    unsigned int iccLength = 0;
    explicit Decoder(long libraryMemory = kJpegLibraryMemory) {
        cinfo.err = jpeg_std_error(&err.mgr);
        err.mgr.error_exit = onError;
        err.mgr.emit_message = onMessage;
        jpeg_create_decompress(&cinfo);
        // Whatever a header claims, libjpeg's own buffers stay below this: a progressive
        // picture whose coefficients need more is refused (libjpeg has no disk to spill to).
        cinfo.mem->max_memory_to_use = libraryMemory;
    }
    ~Decoder() {
        std::free(icc);
        jpeg_destroy_decompress(&cinfo);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// The start-of-frame mark, which tells how the picture is coded (0xc0 baseline, 0xc1
// extended, 0xc2 progressive, 0xc9 and 0xca arithmetic); 0 when none is found.
unsigned frameMarker(std::span<const std::byte> b) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != std::byte{0xff})
            return 0;
        const unsigned m = static_cast<unsigned>(b[at + 1]);
        if (m == 0xff) {
            ++at;
            continue;
        }
        if (m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc)
            return m;
        at +=
            2 + ((static_cast<std::size_t>(b[at + 2]) << 8) | static_cast<std::size_t>(b[at + 3]));
    }
    return 0;
}

// What is read besides the header, for the decoding.
struct Extras {
    int orientation = 1;
    ProfileSpace profile = ProfileSpace::Other;
};

// The libjpeg calls up to the pixels, under one jump target. No object with a destructor is
// made in this frame, so leaving it by longjmp skips nothing.
bool readHeader(Decoder& d, std::span<const std::byte> b, const std::string& shown,
                const PictureLimits& limits, JpegHeader& header, Extras& extras) {
    jpeg_decompress_struct& c = d.cinfo;
    if (setjmp(d.err.jump))
        return false;
    jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(b.data()),
                 static_cast<unsigned long>(b.size()));
    jpeg_save_markers(&c, JPEG_APP0 + 1, 0xffff);
    jpeg_save_markers(&c, JPEG_APP0 + 2, 0xffff);
    jpeg_read_header(&c, TRUE);
    checkPictureSize(c.image_width, c.image_height, shown, limits);
    for (jpeg_saved_marker_ptr m = c.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && extras.orientation == 1)
            extras.orientation =
                exifOrientation({reinterpret_cast<const std::byte*>(m->data), m->data_length});
    header.width = static_cast<int>(c.image_width);
    header.height = static_cast<int>(c.image_height);
    header.components = c.num_components;
    header.progressive = c.progressive_mode != 0;
    header.arithmetic = c.arith_code != 0;
    header.baseline = frameMarker(b) == 0xc0;
    header.orientation = extras.orientation;
    if (jpeg_read_icc_profile(&c, &d.icc, &d.iccLength))
        extras.profile = profileSpace({reinterpret_cast<const std::byte*>(d.icc), d.iccLength});
    header.profile = d.icc != nullptr;
    return true;
}

struct RowSink {
    PictureReducer* reducer = nullptr;
    ColourTransform* colours = nullptr;
    std::vector<std::uint8_t>* raw = nullptr;
    std::vector<std::uint8_t>* rgba = nullptr;
    bool cmyk = false;
};

// Adobe's files keep the inks inverted; others keep them as they are.
void cmykToRgba(std::uint8_t* px, int count, bool inverted) {
    for (int i = 0; i < count; ++i, px += 4) {
        unsigned k = px[3];
        unsigned ink[3] = {px[0], px[1], px[2]};
        if (!inverted) {
            k = 255 - k;
            for (unsigned& v : ink)
                v = 255 - v;
        }
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = static_cast<std::uint8_t>((ink[ch] * k + 127) / 255);
        px[3] = 255;
    }
}

// The scanlines, each handed to the reducer; the same rule about destructors holds.
bool readRows(Decoder& d, RowSink& sink) {
    jpeg_decompress_struct& c = d.cinfo;
    if (setjmp(d.err.jump))
        return false;
    const int width = static_cast<int>(c.output_width);
    while (c.output_scanline < c.output_height) {
        const int y = static_cast<int>(c.output_scanline);
        JSAMPROW row = sink.raw->data();
        jpeg_read_scanlines(&c, &row, 1);
        if (!sink.reducer->takesRow(y))
            continue;
        std::uint8_t* px = sink.raw->data();
        if (sink.colours) {
            sink.colours->toSrgb(px, sink.rgba->data(), width);
            px = sink.rgba->data();
        } else if (sink.cmyk) {
            cmykToRgba(px, width, c.saw_Adobe_marker != 0);
        }
        sink.reducer->put(y, 0, 1, px, width);
    }
    jpeg_finish_decompress(&c);
    return true;
}

bool startDecoding(Decoder& d, J_COLOR_SPACE space, unsigned scale) {
    jpeg_decompress_struct& c = d.cinfo;
    if (setjmp(d.err.jump))
        return false;
    c.out_color_space = space;
    c.scale_num = scale;
    c.scale_denom = 8;
    jpeg_start_decompress(&c);
    return true;
}

// The smallest of libjpeg's scales n / 8 that keeps both sides at least the size needed.
unsigned scaleFor(unsigned width, unsigned height, int needWidth, int needHeight) {
    if (needWidth <= 0 || needHeight <= 0)
        return 8;
    for (unsigned n = 1; n < 8; ++n)
        if ((width * n + 7) / 8 >= static_cast<unsigned>(needWidth) &&
            (height * n + 7) / 8 >= static_cast<unsigned>(needHeight))
            return n;
    return 8;
}

[[noreturn]] void refuseFrom(const Decoder& d, const std::string& shown,
                             const PictureLimits& limits) {
    switch (d.err.mgr.msg_code) {
    case JERR_IMAGE_TOO_BIG:
        // libjpeg's own limit lies above ours; its words would not say which sizes are taken.
        checkPictureSize(d.cinfo.image_width, d.cinfo.image_height, shown,
                         PictureLimits{limits.maxSide, 0, 0});
        checkPictureSize(kMaxPictureSide + 1LL, kMaxPictureSide + 1LL, shown, limits);
        break;
    case JERR_NO_BACKING_STORE:
    case JERR_OUT_OF_MEMORY:
        throw Failure(err::InvalidPicture,
                      shown + " is a picture of " +
                          sizeText(d.cinfo.image_width, d.cinfo.image_height) +
                          " pixels stored in a way (progressive) that needs more memory to "
                          "read than a picture may take; save it as a baseline JPEG or a PNG");
    default:
        break;
    }
    refuse(shown, d.err.message);
}

} // namespace

bool looksLikeJpeg(std::span<const std::byte> b) {
    return b.size() >= 3 && b[0] == std::byte{0xff} && b[1] == std::byte{0xd8} &&
           b[2] == std::byte{0xff};
}

JpegHeader parseJpegHeader(std::span<const std::byte> b, const std::string& shown,
                           const PictureLimits& limits) {
    if (!looksLikeJpeg(b))
        refuse(shown, "it does not start with a JPEG mark");
    Decoder d;
    JpegHeader h;
    Extras extras;
    if (!readHeader(d, b, shown, limits, h, extras))
        refuseFrom(d, shown, limits);
    return h;
}

Picture decodeJpeg(std::span<const std::byte> b, const std::string& shown,
                   const PictureLimits& limits, long libraryMemory) {
    if (!looksLikeJpeg(b))
        refuse(shown, "it does not start with a JPEG mark");
    Decoder d(libraryMemory);
    JpegHeader h;
    Extras extras;
    if (!readHeader(d, b, shown, limits, h, extras))
        refuseFrom(d, shown, limits);
    jpeg_decompress_struct& c = d.cinfo;

    // Every 8 x 8 block of the picture carries at least one bit of Huffman code (its DC
    // difference). Arithmetic coding can describe a plain picture in next to no bytes, so
    // there only the reduced reading bounds what the picture costs.
    const unsigned long long blocks = ((c.image_width + 7ull) / 8) * ((c.image_height + 7ull) / 8);
    const unsigned long long bits = static_cast<unsigned long long>(b.size()) * 8;
    if (!c.arith_code && bits < blocks)
        refuse(shown, "the file is too short for a picture of " +
                          sizeText(c.image_width, c.image_height) + " (it is cut short)");

    // The size needed is of the picture upright; the file holds it before it is turned.
    const bool turns = orientationTurns(extras.orientation);
    PictureLimits stored = limits;
    if (turns)
        std::swap(stored.needWidth, stored.needHeight);

    const bool cmyk = c.jpeg_color_space == JCS_CMYK || c.jpeg_color_space == JCS_YCCK;
    const bool grey = c.num_components == 1;
    std::optional<ColourTransform> colours;
    J_COLOR_SPACE space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    if (d.icc) {
        const std::span<const std::byte> icc{reinterpret_cast<const std::byte*>(d.icc),
                                             d.iccLength};
        if (cmyk && extras.profile == ProfileSpace::Cmyk) {
            colours = ColourTransform::fromProfile(icc, c.saw_Adobe_marker ? Samples::InvertedCmyk8
                                                                           : Samples::Cmyk8);
        } else if (grey && extras.profile == ProfileSpace::Grey) {
            colours = ColourTransform::fromProfile(icc, Samples::Grey8);
            space = JCS_GRAYSCALE;
        } else if (!cmyk && extras.profile == ProfileSpace::Rgb) {
            colours = ColourTransform::fromProfile(icc, Samples::Rgb8);
            space = JCS_RGB;
        }
        if (!colours && space != JCS_CMYK)
            space = JCS_EXT_RGBA; // a profile that cannot be used: the colours as they are
    }

    if (!startDecoding(
            d, space, scaleFor(c.image_width, c.image_height, stored.needWidth, stored.needHeight)))
        refuseFrom(d, shown, limits);
    const int width = static_cast<int>(c.output_width), height = static_cast<int>(c.output_height);
    PictureReducer reducer(width, height, reductionFactor(width, height, stored));
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) * 4);
    std::vector<std::uint8_t> rgba(colours ? raw.size() : 0);
    RowSink sink{&reducer, colours ? &*colours : nullptr, &raw, &rgba, cmyk};
    if (!readRows(d, sink))
        refuseFrom(d, shown, limits);
    Picture pic = reducer.finish();
    pic.sourceWidth = static_cast<int>(c.image_width);
    pic.sourceHeight = static_cast<int>(c.image_height);
    return orientPicture(std::move(pic), extras.orientation);
}

} // namespace gw
