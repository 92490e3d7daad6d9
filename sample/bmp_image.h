#pragma once
// A small reader and writer of uncompressed Windows bitmaps with 8 bits (256-entry palette)
// or 24 bits per pixel, the two kinds the game's tools exchange. Pixels are kept top row
// first whatever the file's row order.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace gw::sample {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    auto operator<=>(const Rgb&) const = default;
};

class BmpImage {
  public:
    BmpImage() = default;
    /// A black picture. bitsPerPixel 8 gets a 256-entry palette of black; 24 has no palette.
    /// Throws Failure 5 for another depth or a size outside 1..32768.
    BmpImage(int width, int height, int bitsPerPixel);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    int bitsPerPixel() const noexcept { return bits_; }

    /// 256 entries for an 8-bit picture, empty for a 24-bit one.
    std::vector<Rgb>& palette() noexcept { return palette_; }
    const std::vector<Rgb>& palette() const noexcept { return palette_; }

    /// Top row first; one palette index per pixel (8-bit) or r, g, b per pixel (24-bit).
    std::vector<std::uint8_t>& pixels() noexcept { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const noexcept { return pixels_; }

    /// The palette index at (x, y) of an 8-bit picture.
    std::uint8_t index(int x, int y) const { return pixels_[offset(x, y)]; }
    void setIndex(int x, int y, std::uint8_t i) { pixels_[offset(x, y)] = i; }

    /// The colour at (x, y), looked up in the palette for an 8-bit picture.
    Rgb colour(int x, int y) const;
    /// Sets the colour of a pixel of a 24-bit picture.
    void setColour(int x, int y, Rgb c);

    /// Parses a bitmap file held in memory: BITMAPINFOHEADER or a later header, no
    /// compression, 8 or 24 bits, either row order. Throws Failure 481 naming `shown` for
    /// anything else or a file that ends early.
    static BmpImage decode(std::span<const std::byte> bytes, const std::string& shown);

    /// Reads and parses a file. Throws Failure 53/76 when it cannot be read, 481 when it is
    /// no such bitmap.
    static BmpImage load(const std::filesystem::path& file);

    /// The file's bytes: bottom-up rows padded to 4 bytes, a 40-byte header and, for 8 bits,
    /// all 256 palette entries (a 256 x 256 8-bit picture is 66614 bytes).
    std::vector<std::byte> encode() const;

    /// Writes the file through a temporary file and a rename, so it is never half written.
    /// Throws Failure naming the file when it cannot be written.
    void save(const std::filesystem::path& file) const;

    bool operator==(const BmpImage&) const = default;

  private:
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * width_ + x) * (bits_ == 24 ? 3 : 1);
    }
    int width_ = 0;
    int height_ = 0;
    int bits_ = 8;
    std::vector<Rgb> palette_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace gw::sample
