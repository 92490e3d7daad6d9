#include "pictures/jpeg_reader.h"

#include "platform/failure.h"

#include <csetjmp>
#include <cstdio>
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
    Decoder() {
        cinfo.err = jpeg_std_error(&err.mgr);
        err.mgr.error_exit = onError;
        err.mgr.emit_message = onMessage;
        jpeg_create_decompress(&cinfo);
        // Whatever a header claims, libjpeg's own buffers stay below this.
        cinfo.mem->max_memory_to_use = 2048L * 1024 * 1024;
    }
    ~Decoder() { jpeg_destroy_decompress(&cinfo); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// The libjpeg calls, under one jump target. No object with a destructor is made in this
// frame, so leaving it by longjmp skips nothing; `pic` belongs to the caller.
bool run(Decoder& d, std::span<const std::byte> b, const std::string& shown,
         const PictureLimits& limits, JpegHeader& header, Picture* pic) {
    jpeg_decompress_struct& c = d.cinfo;
    if (setjmp(d.err.jump))
        return false;
    jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(b.data()),
                 static_cast<unsigned long>(b.size()));
    jpeg_read_header(&c, TRUE);
    checkPictureSize(c.image_width, c.image_height, shown, limits);
    header.width = static_cast<int>(c.image_width);
    header.height = static_cast<int>(c.image_height);
    header.components = c.num_components;
    header.progressive = c.progressive_mode != 0;
    if (!pic)
        return true;

    // Every 8 x 8 block of the picture carries at least one bit of Huffman code (its DC
    // difference); arithmetic coding can go below that, but not below 1/64 bit.
    const unsigned long long blocks = ((c.image_width + 7ull) / 8) * ((c.image_height + 7ull) / 8);
    const unsigned long long bits = static_cast<unsigned long long>(b.size()) * 8;
    if ((c.arith_code ? bits * 64 : bits) < blocks)
        refuse(shown, "the file is too short for a picture of " +
                          sizeText(c.image_width, c.image_height) + " (it is cut short)");

    const bool cmyk = c.jpeg_color_space == JCS_CMYK || c.jpeg_color_space == JCS_YCCK;
    c.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&c);
    pic->width = static_cast<int>(c.output_width);
    pic->height = static_cast<int>(c.output_height);
    pic->rgba.resize(static_cast<std::size_t>(pic->width) * pic->height * 4);
    while (c.output_scanline < c.output_height) {
        JSAMPROW row = pic->rgba.data() + pic->at(0, static_cast<int>(c.output_scanline));
        jpeg_read_scanlines(&c, &row, 1);
    }
    if (cmyk) {
        // Adobe's files keep the inks inverted; others keep them as they are.
        const bool inverted = c.saw_Adobe_marker != 0;
        for (std::size_t i = 0; i < pic->rgba.size(); i += 4) {
            unsigned k = pic->rgba[i + 3];
            unsigned ink[3] = {pic->rgba[i], pic->rgba[i + 1], pic->rgba[i + 2]};
            if (!inverted) {
                k = 255 - k;
                for (unsigned& v : ink)
                    v = 255 - v;
            }
            for (int ch = 0; ch < 3; ++ch)
                pic->rgba[i + ch] = static_cast<std::uint8_t>((ink[ch] * k + 127) / 255);
            pic->rgba[i + 3] = 255;
        }
    }
    jpeg_finish_decompress(&c);
    return true;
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
    if (!run(d, b, shown, limits, h, nullptr))
        refuse(shown, d.err.message);
    return h;
}

Picture decodeJpeg(std::span<const std::byte> b, const std::string& shown,
                   const PictureLimits& limits) {
    if (!looksLikeJpeg(b))
        refuse(shown, "it does not start with a JPEG mark");
    Decoder d;
    JpegHeader h;
    Picture pic;
    if (!run(d, b, shown, limits, h, &pic))
        refuse(shown, d.err.message);
    return pic;
}

} // namespace gw
