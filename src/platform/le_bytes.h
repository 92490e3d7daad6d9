/*
 * Moves 8-, 16- and 32-bit integers between byte spans and host values, lowest byte first. The
 * wider functions are built on u8 and putU8, and the signed ones convert through the unsigned
 * ones. Offsets are not checked, so the caller must see that the offset plus the integer's width
 * stays within the span.
 */
#pragma once
// Explicit little-endian reads and writes of two's-complement integers in byte buffers, so
// that the game's binary records are read the same way on every host.

#include <cstddef>
#include <cstdint>
#include <span>

namespace gw::le {

inline std::uint8_t u8(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]);
}
inline std::uint16_t u16(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint16_t>(u8(b, at) | (u8(b, at + 1) << 8));
}
// Each byte is widened before its shift, since 0x80 or more shifted by 24 would not fit in an int.
inline std::uint32_t u32(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint32_t>(u8(b, at)) |
           (static_cast<std::uint32_t>(u8(b, at + 1)) << 8) |
           (static_cast<std::uint32_t>(u8(b, at + 2)) << 16) |
           (static_cast<std::uint32_t>(u8(b, at + 3)) << 24);
}
// Bytes FE FF give 0xFFFE, which converts to -2.
inline std::int16_t i16(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::int16_t>(u16(b, at));
}
inline std::int32_t i32(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::int32_t>(u32(b, at));
}

inline void putU8(std::span<std::byte> b, std::size_t at, std::uint8_t v) {
    b[at] = static_cast<std::byte>(v);
}
inline void putU16(std::span<std::byte> b, std::size_t at, std::uint16_t v) {
    putU8(b, at, static_cast<std::uint8_t>(v & 0xff));
    putU8(b, at + 1, static_cast<std::uint8_t>(v >> 8));
}
inline void putU32(std::span<std::byte> b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        putU8(b, at + i, static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
inline void putI16(std::span<std::byte> b, std::size_t at, std::int16_t v) {
    putU16(b, at, static_cast<std::uint16_t>(v));
}
inline void putI32(std::span<std::byte> b, std::size_t at, std::int32_t v) {
    putU32(b, at, static_cast<std::uint32_t>(v));
}

} // namespace gw::le
