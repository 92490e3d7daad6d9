#include "pictures/png_reader.h"

#include "pictures/colour_profile.h"
#include "pictures/picture_reducer.h"
#include "platform/failure.h"
#include "platform/le_bytes.h"

#include <cmath>
#include <cstring>
#include <new>
#include <optional>
#include <png.h>
#include <vector>

namespace gw {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Deflate cannot pack more than about 1032 bytes into one; a claimed size that would need
// more than that from the compressed pixels present is a cut-short or damaged file.
constexpr std::uint64_t kMaxDeflateRatio = 1040;

[[noreturn]] void refuse(const std::string& shown, const std::string& why) {
    throw Failure(err::InvalidPicture, shown + " is not a PNG picture that can be read: " + why);
}

// PNG stores its integers with the high byte first. The caller must make sure that four bytes are
// present at this offset.
std::uint32_t be32(std::span<const std::byte> b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24) |
           (static_cast<std::uint32_t>(b[at + 1]) << 16) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8) | static_cast<std::uint32_t>(b[at + 3]);
}

struct ChunkSummary {
    std::uint64_t idatBytes = 0;
    bool transparency = false;
    bool profile = false;
};

// Walks the chunk list without decompressing anything; chunks that run past the end of the
// file end the walk (libpng then reports the file as cut short).
ChunkSummary summarise(std::span<const std::byte> b) {
    ChunkSummary s;
    std::size_t at = 8;
    while (b.size() - at >= 12) {
        const std::uint64_t length = be32(b, at);
        const bool idat = std::memcmp(&b[at + 4], "IDAT", 4) == 0;
        const bool trns = std::memcmp(&b[at + 4], "tRNS", 4) == 0;
        const std::uint64_t available = b.size() - at - 12;
        if (idat)
            s.idatBytes += std::min(length, available);
        s.transparency = s.transparency || trns;
        s.profile = s.profile || std::memcmp(&b[at + 4], "iCCP", 4) == 0;
        if (length > available)
            break;
        at += 12 + static_cast<std::size_t>(length);
    }
    return s;
}

// libpng reports through these; its errors end the read by a jump back to the caller's
// setjmp, its warnings (an unusual but harmless chunk) stay quiet.
struct Reader {
    std::span<const std::byte> bytes;
    std::size_t at = 0;
    std::string error;
};

extern "C" void onPngError(png_structp png, png_const_charp message) {
    static_cast<Reader*>(png_get_error_ptr(png))->error = message ? message : "damaged";
    png_longjmp(png, 1);
}

extern "C" void onPngWarning(png_structp, png_const_charp) {}

extern "C" void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (r->bytes.size() - r->at < n)
        png_error(png, "the file ends early (it is cut short)");
    std::memcpy(out, r->bytes.data() + r->at, n);
    r->at += n;
}

struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Reader reader;
    PngRead() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, onPngError, onPngWarning);
        if (png)
            info = png_create_info_struct(png);
        if (!png || !info)
            throw std::bad_alloc();
    }
    ~PngRead() { png_destroy_read_struct(&png, &info, nullptr); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;
};

// What the colour chunks ask for, and the transforms chosen for it.
struct Layout {
    bool interlaced = false;
    Samples samples = Samples::Rgba8;
    std::size_t rowBytes = 0;
    std::vector<std::byte> icc;
    bool srgb = false;
    bool gamma = false;
    double decodingGamma = 2.2;
    bool chromaticities = false;
    Chromaticities chrm;
};

// Reads up to the pixels and sets the transforms: every kind of PNG comes as RGBA (grey and
// alpha when a grey profile describes it), at 16 bits only where a colour transform follows.
// Nothing here has a destructor, as libpng leaves it by a jump.
bool readHeader(PngRead& r, Layout& l) {
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_set_read_fn(r.png, &r.reader, readFromMemory);
    png_set_user_limits(r.png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(r.png, r.info);
    const int depth = png_get_bit_depth(r.png, r.info);
    const int type = png_get_color_type(r.png, r.info);
    l.interlaced = png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE;

    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileLength = 0;
    if (png_get_iCCP(r.png, r.info, &name, &compression, &profile, &profileLength) != 0 && profile)
        l.icc.assign(reinterpret_cast<const std::byte*>(profile),
                     reinterpret_cast<const std::byte*>(profile) + profileLength);
    int intent = 0;
    l.srgb = png_get_sRGB(r.png, r.info, &intent) != 0;
    double fileGamma = 0;
    if (png_get_gAMA(r.png, r.info, &fileGamma) != 0 && fileGamma > 0) {
        l.gamma = true;
        l.decodingGamma = 1.0 / fileGamma;
    }
    Chromaticities& c = l.chrm;
    l.chromaticities = png_get_cHRM(r.png, r.info, &c.whiteX, &c.whiteY, &c.redX, &c.redY,
                                    &c.greenX, &c.greenY, &c.blueX, &c.blueY) != 0;

    const bool grey = (type & PNG_COLOR_MASK_COLOR) == 0;
    const bool greyProfile = grey && !l.icc.empty() && profileSpace(l.icc) == ProfileSpace::Grey;
    // A gamma of sRGB's own 2.2 with sRGB's primaries, or none, is what every viewer shows as
    // sRGB (painting programs write both chunks so).
    const Chromaticities srgb;
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.002; };
    const bool srgbPrimaries =
        !l.chromaticities ||
        (near(c.whiteX, srgb.whiteX) && near(c.whiteY, srgb.whiteY) && near(c.redX, srgb.redX) &&
         near(c.redY, srgb.redY) && near(c.greenX, srgb.greenX) && near(c.greenY, srgb.greenY) &&
         near(c.blueX, srgb.blueX) && near(c.blueY, srgb.blueY));
    const bool plainGamma = srgbPrimaries && (!l.gamma || std::abs(l.decodingGamma - 2.2) < 0.02);
    const bool managed = !l.srgb && (!l.icc.empty() || !plainGamma);
    const bool wide = depth == 16 && managed;

    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(r.png);
    if (grey && depth < 8)
        png_set_expand_gray_1_2_4_to_8(r.png);
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0)
        png_set_tRNS_to_alpha(r.png);
    if (depth == 16 && !wide)
        png_set_scale_16(r.png); // rounds, where dropping the low byte would darken
    if (wide)
        png_set_swap(r.png); // native order for lcms2
    const bool keepGrey = grey && managed && (greyProfile || l.icc.empty());
    if (grey && !keepGrey)
        png_set_gray_to_rgb(r.png);
    png_set_add_alpha(r.png, wide ? 0xffff : 0xff, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    l.rowBytes = png_get_rowbytes(r.png, r.info);
    l.samples = keepGrey ? (wide ? Samples::GreyAlpha16 : Samples::GreyAlpha8)
                         : (wide ? Samples::Rgba16 : Samples::Rgba8);
    if (!managed)
        l.icc.clear();
    l.srgb = !managed;
    return true;
}

struct RowSink {
    PictureReducer* reducer = nullptr;
    ColourTransform* colours = nullptr; ///< none when the samples are sRGB already
    std::vector<std::uint8_t>* raw = nullptr;
    std::vector<std::uint8_t>* rgba = nullptr;
};

// Every row of every pass to the reducer, then the file's end. Nothing here has a
// destructor either.
bool readRows(PngRead& r, const Layout& l, int width, int height, RowSink& sink) {
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    std::uint8_t* raw = sink.raw->data();
    std::uint8_t* rgba = sink.rgba->data();
    const int passes = l.interlaced ? 7 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int cols = l.interlaced ? static_cast<int>(PNG_PASS_COLS(width, pass)) : width;
        const int rows = l.interlaced ? static_cast<int>(PNG_PASS_ROWS(height, pass)) : height;
        if (cols == 0 || rows == 0)
            continue; // libpng skips a pass of no pixels
        const int x0 = l.interlaced ? static_cast<int>(PNG_PASS_START_COL(pass)) : 0;
        const int step = l.interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
        for (int row = 0; row < rows; ++row) {
            png_read_row(r.png, raw, nullptr);
            const int y = l.interlaced ? static_cast<int>(PNG_ROW_FROM_PASS_ROW(row, pass)) : row;
            if (!sink.reducer->takesRow(y))
                continue;
            const std::uint8_t* px = raw;
            if (sink.colours) {
                sink.colours->toSrgb(raw, rgba, cols);
                px = rgba;
            }
            sink.reducer->put(y, x0, step, px, cols);
        }
    }
    png_read_end(r.png, nullptr);
    return true;
}

} // namespace

bool looksLikePng(std::span<const std::byte> b) {
    return b.size() >= 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}

PngHeader parsePngHeader(std::span<const std::byte> b, const std::string& shown,
                         const PictureLimits& limits) {
    if (!looksLikePng(b))
        refuse(shown, "it does not start with the PNG signature");
    if (b.size() < 33 || std::memcmp(&b[12], "IHDR", 4) != 0 || be32(b, 8) != 13)
        refuse(shown, "its header is missing or cut short");
    PngHeader h;
    const std::uint32_t w = be32(b, 16), ht = be32(b, 20);
    checkPictureSize(w, ht, shown, limits);
    h.width = static_cast<int>(w);
    h.height = static_cast<int>(ht);
    h.bitDepth = le::u8(b, 24);
    const unsigned type = le::u8(b, 25);
    h.colour = (type & 2u) != 0;
    h.palette = (type & 1u) != 0;
    const ChunkSummary chunks = summarise(b);
    h.alpha = (type & 4u) != 0 || chunks.transparency;
    h.profile = chunks.profile;
    return h;
}

Picture decodePng(std::span<const std::byte> b, const std::string& shown,
                  const PictureLimits& limits) {
    const PngHeader header = parsePngHeader(b, shown, limits);
    // Each row is stored with a filter byte; interlacing only adds to that.
    const unsigned type = le::u8(b, 25);
    const int channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(header.width) * channels * header.bitDepth + 7) / 8 + 1;
    const std::uint64_t raw = rowBytes * static_cast<std::uint64_t>(header.height);
    if (summarise(b).idatBytes * kMaxDeflateRatio + 4096 < raw)
        refuse(shown, "its compressed pixels are too few for a picture of " +
                          sizeText(header.width, header.height) + " (the file is cut short)");

    PngRead r;
    r.reader.bytes = b;
    Layout l;
    if (!readHeader(r, l))
        refuse(shown, r.reader.error);
    std::optional<ColourTransform> colours;
    if (!l.srgb) {
        if (!l.icc.empty())
            colours = ColourTransform::fromProfile(l.icc, l.samples);
        else
            colours = ColourTransform::fromGamma(l.decodingGamma, l.chrm, l.samples);
        // A profile lcms2 cannot use leaves the colours as sRGB; the samples still need
        // bringing to 8-bit RGBA.
        if (!colours)
            colours = ColourTransform::sameAsSrgb(l.samples);
        if (!colours)
            refuse(shown, "its colours cannot be converted");
    }
    PictureReducer reducer(header.width, header.height,
                           reductionFactor(header.width, header.height, limits));
    std::vector<std::uint8_t> rawRow(l.rowBytes),
        rgbaRow(static_cast<std::size_t>(header.width) * 4);
    RowSink sink{&reducer, colours ? &*colours : nullptr, &rawRow, &rgbaRow};
    if (!readRows(r, l, header.width, header.height, sink))
        refuse(shown, r.reader.error);
    return reducer.finish();
}

} // namespace gw
