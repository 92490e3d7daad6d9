/*
 * Examines PNG bytes directly before libpng decodes them to RGBA. The header check covers the
 * signature, the IHDR chunk and the size limits, while a walk over the chunks looks for
 * transparency and adds up the compressed pixel bytes. Decoding repeats the header check, then
 * weighs that sum against the claimed size, and only then allocates the pixels.
 */
#include "pictures/png_reader.h"

#include "platform/failure.h"
#include "platform/le_bytes.h"

#include <cstring>
#include <png.h>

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
};

// Walks the chunk list without decompressing anything; chunks that run past the end of the
// file end the walk (libpng then reports the file as cut short).
ChunkSummary summarise(std::span<const std::byte> b) {
    ChunkSummary s;
    std::size_t at = 8;
    // A chunk is length, type, data and checksum, 12 bytes besides the data. The subtraction
    // cannot wrap: callers have checked for at least 33 bytes, and the position never moves past
    // the end.
    while (b.size() - at >= 12) {
        const std::uint64_t length = be32(b, at);
        const bool idat = std::memcmp(&b[at + 4], "IDAT", 4) == 0;
        const bool trns = std::memcmp(&b[at + 4], "tRNS", 4) == 0;
        const std::uint64_t available = b.size() - at - 12;
        // Only bytes really present count: a chunk claiming 5000 with 300 left adds 300.
        if (idat)
            s.idatBytes += std::min(length, available);
        s.transparency = s.transparency || trns;
        if (length > available)
            break;
        at += 12 + static_cast<std::size_t>(length);
    }
    return s;
}

// Releases libpng's reading state on every way out, including when a refusal is thrown.
struct ImageGuard {
    png_image image{};
    ~ImageGuard() { png_image_free(&image); }
};

} // namespace

bool looksLikePng(std::span<const std::byte> b) {
    return b.size() >= 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}

PngHeader parsePngHeader(std::span<const std::byte> b, const std::string& shown,
                         const PictureLimits& limits) {
    if (!looksLikePng(b))
        refuse(shown, "it does not start with the PNG signature");
    // 33 is the 8-byte signature plus the whole IHDR chunk: 12 bytes around 13 of data. The fixed
    // offsets read below rely on it.
    if (b.size() < 33 || std::memcmp(&b[12], "IHDR", 4) != 0 || be32(b, 8) != 13)
        refuse(shown, "its header is missing or cut short");
    PngHeader h;
    const std::uint32_t w = be32(b, 16), ht = be32(b, 20);
    // Checked while still unsigned, before the casts to int.
    checkPictureSize(w, ht, shown, limits);
    h.width = static_cast<int>(w);
    h.height = static_cast<int>(ht);
    h.bitDepth = le::u8(b, 24);
    const unsigned type = le::u8(b, 25);
    // The colour type is a set of bits: 1 palette, 2 colour, 4 alpha. Type 3 is thus a colour
    // palette, and a type without the alpha bit can still get transparency from a tRNS chunk.
    h.colour = (type & 2u) != 0;
    h.palette = (type & 1u) != 0;
    h.alpha = (type & 4u) != 0 || summarise(b).transparency;
    return h;
}

Picture decodePng(std::span<const std::byte> b, const std::string& shown,
                  const PictureLimits& limits) {
    const PngHeader header = parsePngHeader(b, shown, limits);
    ImageGuard g;
    g.image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&g.image, b.data(), b.size()))
        refuse(shown, g.image.message);

    // Each row is stored with a filter byte; interlacing only adds to that.
    const unsigned type = le::u8(b, 25);
    const int channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
    // Rounded up to whole bytes, plus the filter byte: 10 pixels of 1 bit take 2 + 1 = 3 bytes.
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(header.width) * channels * header.bitDepth + 7) / 8 + 1;
    const std::uint64_t raw = rowBytes * static_cast<std::uint64_t>(header.height);
    // The 4096 spare bytes let small pictures pass. A 1000 x 1000 RGBA picture at 8 bits unpacks
    // to 4,001,000 bytes and so needs at least 3844 compressed ones.
    if (summarise(b).idatBytes * kMaxDeflateRatio + 4096 < raw)
        refuse(shown, "its compressed pixels are too few for a picture of " +
                          sizeText(header.width, header.height) + " (the file is cut short)");

    g.image.format = PNG_FORMAT_RGBA;
    Picture pic;
    pic.width = static_cast<int>(g.image.width);
    pic.height = static_cast<int>(g.image.height);
    pic.rgba.resize(PNG_IMAGE_SIZE(g.image));
    // A row stride of 0 means tightly packed rows, which matches the buffer's size.
    if (!png_image_finish_read(&g.image, nullptr, pic.rgba.data(), 0, nullptr))
        refuse(shown, g.image.message);
    return pic;
}

} // namespace gw
