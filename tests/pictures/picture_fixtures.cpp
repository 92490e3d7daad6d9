/*
 * Builds the test pictures and encodes them in memory as PNG, JPEG and BMP files. The pattern
 * functions compute pixels from coordinates alone, so every run gets the same data. The encoders
 * take such a picture and, in the fuller variants, a form or layout that selects the options and
 * the extra chunks, markers or header fields. PNG goes through libpng, JPEG through libjpeg and
 * profiles through lcms2, while BMP files are put together byte by byte: headers first, then rows,
 * then the file size once it is known. Nothing is kept between calls.
 */
#include "picture_fixtures.h"

#include "platform/le_bytes.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <lcms2.h>
#include <png.h>
#include <stdexcept>

namespace gw::test {

// Smooth gradients, 8-pixel checks and a hard edge stand in one picture, so both soft and abrupt
// changes are there. With clearCorner the top left quarter gets alpha 0 but keeps its colours.
Picture patternPicture(int width, int height, bool clearCorner) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1: at width 8 the
            // first u is 0.0625. All channels therefore stay within 0 to 255 and the rounded
            // values fit a byte.
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            double r = 255 * u, g = 255 * v, b = 255 * (0.5 + 0.5 * std::sin(6.0 * (u + v)));
            if (((x / 8) + (y / 8)) % 2 == 0) // a texture over the gradients
                r *= 0.85, g *= 0.85;
            // At width 40 the limit is 30, so columns 31 to 39 have the flat colour. It replaces
            // the checks, hence its place after them.
            if (x > width * 3 / 4) // a hard edge
                r = 250, g = 240, b = 20;
            std::uint8_t* px = &p.rgba[p.at(x, y)];
            px[0] = static_cast<std::uint8_t>(std::lround(r));
            px[1] = static_cast<std::uint8_t>(std::lround(g));
            px[2] = static_cast<std::uint8_t>(std::lround(b));
            px[3] = clearCorner && x < width / 2 && y < height / 2 ? 0 : 255;
        }
    return p;
}

// Needs a count of at least 2, since the palette steps divide by count - 1, and at most 256, since
// an index is one byte. Red rises while green falls, so no two entries are the same.
Indexed indexedPattern(int width, int height, int count) {
    Indexed p;
    p.width = width;
    p.height = height;
    for (int i = 0; i < count; ++i)
        p.palette.push_back({static_cast<std::uint8_t>(i * 255 / (count - 1)),
                             static_cast<std::uint8_t>(255 - i * 255 / (count - 1)),
                             static_cast<std::uint8_t>((i * 97) % 256)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.indices.push_back(static_cast<std::uint8_t>(((x * count) / width + y / 16) % count));
    // Vertical stripes that move on by one index every 16 rows. With width 256 and 16 colours a
    // stripe is 16 pixels wide; pixel (32, 16) gets 2 + 1 = 3. The remainder keeps each index
    // inside the palette.
    return p;
}

IndexedPicture indexedPicture(int width, int height, int bits) {
    // The palette is always full for the depth: 4 bits give 16 colours, 8 bits give 256.
    const Indexed in = indexedPattern(width, height, 1 << bits);
    IndexedPicture p;
    p.width = width;
    p.height = height;
    p.bits = bits;
    p.palette = in.palette;
    p.indices = in.indices;
    return p;
}

// Looks up each index in the palette without a range check, so the indices must be below its size.
// The result is opaque and keeps the row order.
Picture pictureOf(const Indexed& in) {
    Picture p;
    p.width = in.width;
    p.height = in.height;
    for (std::uint8_t i : in.indices) {
        const Rgb8 c = in.palette[i];
        p.rgba.insert(p.rgba.end(), {c.r, c.g, c.b, 255});
    }
    return p;
}

std::vector<std::byte> pngFile(const Picture& pic, bool withAlpha) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(pic.width);
    img.height = static_cast<png_uint_32>(pic.height);
    img.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<std::uint8_t> src;
    // Copies three or four bytes of each pixel. The rows end up packed without gaps, which is what
    // the stride of 0 tells libpng below.
    for (std::size_t i = 0; i < pic.rgba.size(); i += 4)
        for (std::size_t k = 0; k < (withAlpha ? 4u : 3u); ++k)
            src.push_back(pic.rgba[i + k]);
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed; the second one writes the file into a
    // buffer of that size.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, src.data(), 0, nullptr))
        throw std::runtime_error(img.message);
    std::vector<std::byte> out(size);
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, src.data(), 0, nullptr))
        throw std::runtime_error(img.message);
    out.resize(size);
    return out;
}

std::vector<std::byte> jpegFile(const Picture& pic, int quality) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The standard handler prints the message and ends the process on a fatal error, so no error
    // comes back to the caller.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer, libjpeg allocates the buffer itself and enlarges it as needed.
    // mem and size are final only after jpeg_finish_compress, and the buffer is the caller's to
    // free.
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(pic.width);
    c.image_height = static_cast<JDIMENSION>(pic.height);
    c.input_components = 4;
    c.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that is set before. The quality comes
    // after, or the defaults would replace it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // libjpeg wants a pointer to non-const samples but only reads them when compressing.
        JSAMPROW row =
            const_cast<std::uint8_t*>(&pic.rgba[pic.at(0, static_cast<int>(c.next_scanline))]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<std::byte> out(reinterpret_cast<std::byte*>(mem),
                               reinterpret_cast<std::byte*>(mem) + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

namespace {

// Passed through libpng's untyped I/O pointer, so that the write callback can reach the growing
// vector.
struct PngOut {
    std::vector<std::byte> bytes;
};

// libpng delivers the file in pieces of varying length, each appended in order. C linkage matches
// the function pointer type libpng calls through.
extern "C" void pngWrite(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<PngOut*>(png_get_io_ptr(png));
    const auto* b = reinterpret_cast<const std::byte*>(data);
    out->bytes.insert(out->bytes.end(), b, b + n);
}

// The bytes are already in the vector, so there is nothing to flush. A null pointer instead would
// select libpng's own flush, which takes the I/O pointer for a FILE.
extern "C" void pngFlush(png_structp) {}

} // namespace

std::vector<std::byte> pngFileOf(const Picture& pic, const PngForm& form) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp then returns non-zero.
    // The structs are released before the error goes on as an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write the test PNG");
    }
    PngOut out;
    png_set_write_fn(png, &out, pngWrite, pngFlush);
    const int type = (form.grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB) |
                     (form.alpha ? PNG_COLOR_MASK_ALPHA : 0);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pic.width),
                 static_cast<png_uint_32>(pic.height), form.bitDepth, type,
                 form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (form.fileGamma > 0)
        png_set_gAMA(png, info, form.fileGamma);
    // Four x, y pairs in the order white, red, green, blue. A list of another length writes no
    // chunk.
    if (form.primaries.size() == 8) {
        const auto& c = form.primaries;
        png_set_cHRM(png, info, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    }
    if (form.srgb)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (!form.icc.empty())
        png_set_iCCP(png, info, "picture", 0, reinterpret_cast<png_const_bytep>(form.icc.data()),
                     static_cast<png_uint_32>(form.icc.size()));
    png_write_info(png, info);
    if (form.bitDepth == 16)
        png_set_swap(png); // the samples below are in this machine's order
    const int channels = (form.grey ? 1 : 3) + (form.alpha ? 1 : 0);
    // Seven passes for an interlaced file, otherwise one. Every pass is given all the rows in
    // full, and libpng picks out the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    std::vector<std::uint8_t> row8(static_cast<std::size_t>(pic.width) * channels);
    std::vector<std::uint16_t> row16(row8.size());
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < pic.height; ++y) {
            for (int x = 0, i = 0; x < pic.width; ++x) {
                const std::uint8_t* px = &pic.rgba[pic.at(x, y)];
                for (int k = 0; k < 4; ++k) {
                    // Grey takes its sample from red and skips green and blue; alpha is dropped
                    // unless asked for. The samples left per pixel match the channel count the
                    // rows were sized by.
                    if ((form.grey && (k == 1 || k == 2)) || (k == 3 && !form.alpha))
                        continue;
                    row8[static_cast<std::size_t>(i)] = px[k];
                    // 257 spreads eight bits over the whole 16-bit range: 255 becomes 65535 and
                    // 128 becomes 0x8080. Both bytes equal the original value, so reducing to
                    // eight bits gives it back.
                    row16[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(px[k] * 257);
                    ++i;
                }
            }
            png_write_row(png, form.bitDepth == 16 ? reinterpret_cast<png_const_bytep>(row16.data())
                                                   : row8.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out.bytes;
}

std::vector<std::byte> jpegFileOf(const Picture& pic, const JpegForm& form) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(pic.width);
    c.image_height = static_cast<JDIMENSION>(pic.height);
    c.input_components = 4;
    c.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, form.quality, TRUE);
    c.arith_code = form.arithmetic ? TRUE : FALSE;
    // The progressive script belongs between the defaults and the start of compression.
    if (form.progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    // Extra markers must come after jpeg_start_compress and before the first row. An orientation
    // outside 1 to 8 writes no Exif block at all.
    if (form.orientation >= 1 && form.orientation <= 8) {
        // "Exif\0\0", a little-endian TIFF header, and one IFD entry: Orientation, a SHORT.
        const unsigned char exif[] = {
            'E', 'x',  'i',  'f', 0,
            0,   'I',  'I',  42,  0,
            8,   0,    0,    0,   1,
            0,   0x12, 0x01, 3,   0,
            1,   0,    0,    0,   static_cast<unsigned char>(form.orientation),
            0,   0,    0,    0,   0,
            0,   0};
        jpeg_write_marker(&c, JPEG_APP0 + 1, exif, sizeof exif);
    }
    if (!form.icc.empty())
        jpeg_write_icc_profile(&c, reinterpret_cast<const JOCTET*>(form.icc.data()),
                               static_cast<unsigned int>(form.icc.size()));
    while (c.next_scanline < c.image_height) {
        JSAMPROW row =
            const_cast<std::uint8_t*>(&pic.rgba[pic.at(0, static_cast<int>(c.next_scanline))]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<std::byte> out(reinterpret_cast<std::byte*>(mem),
                               reinterpret_cast<std::byte*>(mem) + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

namespace {

// Asks for the size first, then fills a buffer of that size. It closes the profile, so a caller
// must not use the handle afterwards.
std::vector<std::byte> saved(cmsHPROFILE profile) {
    cmsUInt32Number n = 0;
    cmsSaveProfileToMem(profile, nullptr, &n);
    std::vector<std::byte> out(n);
    cmsSaveProfileToMem(profile, out.data(), &n);
    cmsCloseProfile(profile);
    return out;
}

} // namespace

// p holds x and y of red, green and blue in turn, so at least six numbers are needed.
std::vector<std::byte> iccProfile(const std::vector<double>& p, double gamma) {
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{p[0], p[1], 1.0}, {p[2], p[3], 1.0}, {p[4], p[5], 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    // All three channels share one curve. It is freed once, after the profile has taken its own
    // copy.
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return saved(profile);
}

std::vector<std::byte> srgbProfile() {
    return saved(cmsCreate_sRGBProfile());
}

Picture plainPicture(int width, int height, Rgb8 colour, std::uint8_t alpha) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = colour.r;
        p.rgba[i + 1] = colour.g;
        p.rgba[i + 2] = colour.b;
        p.rgba[i + 3] = alpha;
    }
    return p;
}

namespace {

// Rows in a bitmap are padded to whole groups of four bytes. Five pixels of 24 bits are 120 bits:
// (120 + 31) / 32 = 4 groups, so 16 bytes for 15 bytes of pixels.
std::size_t strideOf(int width, int bits) {
    return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

// The headers and palette; the pixel bytes are appended by the caller.
std::vector<std::byte> headers(int width, int height, const BmpLayout& l,
                               const std::vector<Rgb8>& palette) {
    // The 12-byte header goes with palette entries of three bytes, the later ones with four.
    const std::size_t entry = l.headerSize == 12 ? 3 : 4;
    // With a 40-byte header the three colour masks follow it as 12 extra bytes. Longer headers
    // have room for them inside.
    const std::size_t masks = (l.compression == 3 && l.headerSize == 40) ? 12 : 0;
    std::vector<std::byte> b(14 + l.headerSize + masks + entry * palette.size(), std::byte{0});
    std::span<std::byte> s(b);
    le::putU8(s, 0, 'B');
    le::putU8(s, 1, 'M');
    // The pixels start where this buffer ends. A 40-byte header with 256 colours gives 14 + 40 +
    // 1024 = 1078.
    le::putU32(s, 10, static_cast<std::uint32_t>(b.size()));
    le::putU32(s, 14, l.headerSize);
    if (l.headerSize == 12) {
        le::putU16(s, 18, static_cast<std::uint16_t>(width));
        le::putU16(s, 20, static_cast<std::uint16_t>(height));
        le::putU16(s, 22, 1);
        le::putU16(s, 24, static_cast<std::uint16_t>(l.bits));
    } else {
        le::putI32(s, 18, width);
        // A negative height is how the format marks rows stored from the top down.
        le::putI32(s, 22, l.topDown ? -height : height);
        le::putU16(s, 26, 1);
        le::putU16(s, 28, static_cast<std::uint16_t>(l.bits));
        le::putU32(s, 30, l.compression);
        le::putU32(s, 46, static_cast<std::uint32_t>(palette.size()));
        // Offset 54 is 14 + 40, right for both cases: just behind a 40-byte header, or at the mask
        // fields inside a longer one. From 56 bytes on there is a fourth mask, for alpha.
        if (l.compression == 3 || l.headerSize >= 56)
            for (int i = 0; i < (l.headerSize >= 56 ? 4 : 3); ++i)
                le::putU32(s, 54 + 4 * i, l.masks[i]);
    }
    std::size_t at = 14 + l.headerSize + masks;
    // Entries are stored blue first. The fourth byte of the longer entries stays zero.
    for (const Rgb8& c : palette) {
        le::putU8(s, at, c.b);
        le::putU8(s, at + 1, c.g);
        le::putU8(s, at + 2, c.r);
        at += entry;
    }
    return b;
}

// Must run after the last row is appended, because the size field counts the whole file.
void finish(std::vector<std::byte>& b) {
    le::putU32(b, 2, static_cast<std::uint32_t>(b.size()));
}

void push(std::vector<std::byte>& b, unsigned v) {
    b.push_back(static_cast<std::byte>(v));
}

} // namespace

std::vector<std::byte> bmpIndexed(const Indexed& p, const BmpLayout& l) {
    std::vector<std::byte> b = headers(p.width, p.height, l, p.palette);
    auto index = [&](int x, int y) { return p.indices[static_cast<std::size_t>(y) * p.width + x]; };
    for (int row = 0; row < p.height; ++row) {
        // Bitmaps normally start with the bottom row: with height 4, the first row written is y =
        // 3.
        const int y = l.topDown ? row : p.height - 1 - row;
        if (l.compression == 1 || l.compression == 2) {
            // Runs of equal pixels (RLE4 runs alternate two indices; here both are the same).
            for (int x = 0; x < p.width;) {
                int n = 1;
                // A run length is one byte, so 300 equal pixels become runs of 255 and 45. Runs
                // end with the row, since index is asked for this y only.
                while (x + n < p.width && n < 255 && index(x + n, y) == index(x, y))
                    ++n;
                push(b, static_cast<unsigned>(n));
                push(b, l.compression == 1 ? index(x, y) : (index(x, y) << 4) | index(x, y));
                x += n;
            }
            // A zero in place of a run length introduces a code: 0 ends the row, 1 the picture.
            // Compressed rows get no padding, so the code below is skipped.
            push(b, 0);
            push(b, row == p.height - 1 ? 1 : 0); // end of picture after the last row
            continue;
        }
        std::vector<std::byte> line(strideOf(p.width, l.bits), std::byte{0});
        for (int x = 0; x < p.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * l.bits;
            // The leftmost pixel takes the highest bits. With 4 bits, pixel 0 is shifted by 4 and
            // pixel 1 by 0; with 8 bits the shift is always 0.
            line[bit / 8] |= static_cast<std::byte>(index(x, y) << (8 - l.bits - bit % 8));
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    finish(b);
    return b;
}

std::vector<std::byte> bmpDirect(const Picture& p, const BmpLayout& l) {
    std::vector<std::byte> b = headers(p.width, p.height, l, {});
    auto pack = [](std::uint32_t mask, std::uint8_t v) -> std::uint32_t {
        // A channel without a mask adds nothing. The test must come first, as __builtin_ctz is
        // undefined for 0.
        if (mask == 0)
            return 0;
        const int shift = __builtin_ctz(mask);
        const std::uint32_t max = mask >> shift;
        // Scales with rounding to the width of the mask. For 0x7c00 the shift is 10 and max is 31,
        // so 128 gives (3968 + 127) / 255 = 16, placed as 0x4000. An 8-bit mask leaves the value
        // as it is.
        return ((static_cast<std::uint32_t>(v) * max + 127) / 255) << shift;
    };
    for (int row = 0; row < p.height; ++row) {
        const int y = l.topDown ? row : p.height - 1 - row;
        std::vector<std::byte> line(strideOf(p.width, l.bits), std::byte{0});
        std::span<std::byte> s(line);
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = &p.rgba[p.at(x, y)];
            // 24-bit pixels have a fixed blue, green, red order, so masks and alpha play no part.
            if (l.bits == 24) {
                le::putU8(s, 3 * x, px[2]);
                le::putU8(s, 3 * x + 1, px[1]);
                le::putU8(s, 3 * x + 2, px[0]);
                continue;
            }
            std::uint32_t m[4] = {l.masks[0], l.masks[1], l.masks[2], l.masks[3]};
            // Uncompressed pixels use the format's fixed layout whatever masks the caller set:
            // five bits per colour at 16 bits, one byte each at 32 bits with alpha on top. Only
            // the local copy changes.
            if (l.compression == 0)
                l.bits == 16 ? (m[0] = 0x7c00, m[1] = 0x3e0, m[2] = 0x1f, m[3] = 0)
                             : (m[0] = 0xff0000, m[1] = 0xff00, m[2] = 0xff, m[3] = 0xff000000u);
            const std::uint32_t v =
                pack(m[0], px[0]) | pack(m[1], px[1]) | pack(m[2], px[2]) | pack(m[3], px[3]);
            if (l.bits == 16)
                le::putU16(s, 2 * static_cast<std::size_t>(x), static_cast<std::uint16_t>(v));
            else
                le::putU32(s, 4 * static_cast<std::size_t>(x), v);
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    finish(b);
    return b;
}

} // namespace gw::test
