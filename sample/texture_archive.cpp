/*
 * Keeps named byte blocks in insertion order and turns them into one contiguous archive image and
 * back. load reads a file and hands its bytes to decode, which checks the header and rebuilds the
 * entries through put; save writes what encode returns. Names are unique because put is the one
 * way in, and find and put both search linearly from the front.
 */
#include "texture_archive.h"

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "platform/le_bytes.h"

namespace gw::sample {
namespace {
constexpr char Magic[4] = {'G', 'W', 'T', 'X'};
constexpr std::uint32_t Version = 1;
} // namespace

// The pointer leads into the archive's own storage, so a later put, which may replace these bytes
// or grow the vector, can leave it dangling.
const std::vector<std::byte>* TextureArchive::find(const std::string& name) const {
    for (const auto& [n, bytes] : entries_)
        if (n == name)
            return &bytes;
    return nullptr;
}

void TextureArchive::put(const std::string& name, std::vector<std::byte> bytes) {
    for (auto& [n, stored] : entries_)
        if (n == name) {
            // Replacing in place keeps the entry's position, and so its place in names and in the
            // encoded file.
            stored = std::move(bytes);
            return;
        }
    entries_.emplace_back(name, std::move(bytes));
}

std::vector<std::string> TextureArchive::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        out.push_back(e.first);
    return out;
}

std::vector<std::byte> TextureArchive::encode() const {
    // The header takes 12 bytes: magic, version and count, 4 each. One entry named "CAR" with 10
    // bytes adds 2 + 3 + 4 + 10, so the whole is 31.
    std::size_t total = 12;
    for (const auto& [n, bytes] : entries_)
        total += 2 + n.size() + 4 + bytes.size();
    std::vector<std::byte> out(total);
    std::span<std::byte> b(out);
    for (int i = 0; i < 4; ++i)
        le::putU8(b, i, static_cast<std::uint8_t>(Magic[i]));
    le::putU32(b, 4, Version);
    le::putU32(b, 8, static_cast<std::uint32_t>(entries_.size()));
    std::size_t at = 12;
    for (const auto& [n, bytes] : entries_) {
        le::putU16(b, at, static_cast<std::uint16_t>(n.size()));
        at += 2;
        for (char ch : n)
            le::putU8(b, at++, static_cast<std::uint8_t>(ch));
        le::putU32(b, at, static_cast<std::uint32_t>(bytes.size()));
        at += 4;
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
        at += bytes.size();
    }
    return out;
}

TextureArchive TextureArchive::decode(std::span<const std::byte> b, const std::string& shown) {
    if (b.size() < 12 || le::u8(b, 0) != 'G' || le::u8(b, 1) != 'W' || le::u8(b, 2) != 'T' ||
        le::u8(b, 3) != 'X' || le::u32(b, 4) != Version)
        throw Failure(err::TypeMismatch, shown + " is not a texture archive of these tools");
    auto cutShort = [&] {
        return Failure(err::PastEnd, "Input past end of file: " + shown + " ends inside an entry");
    };
    std::uint32_t count = le::u32(b, 8);
    TextureArchive archive;
    std::size_t at = 12;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The position stays at or below the size, so this subtraction cannot wrap around, even
        // when a stored length is huge.
        if (b.size() - at < 2)
            throw cutShort();
        std::size_t nameLength = le::u16(b, at);
        at += 2;
        // Covers the name and the size field behind it, so both can be read without another check.
        if (b.size() - at < nameLength + 4)
            throw cutShort();
        std::string name;
        for (std::size_t k = 0; k < nameLength; ++k)
            name.push_back(static_cast<char>(le::u8(b, at + k)));
        at += nameLength;
        std::size_t size = le::u32(b, at);
        at += 4;
        if (b.size() - at < size)
            throw cutShort();
        // When a name occurs twice in the input, the later bytes win but keep the first one's
        // position.
        archive.put(name,
                    std::vector<std::byte>(b.begin() + static_cast<std::ptrdiff_t>(at),
                                           b.begin() + static_cast<std::ptrdiff_t>(at + size)));
        at += size;
    }
    return archive;
}

TextureArchive TextureArchive::load(const std::filesystem::path& file) {
    auto bytes = readWholeFile(hostFile(file));
    return decode(bytes, file.string());
}

void TextureArchive::save(const std::filesystem::path& file) const {
    auto bytes = encode();
    writeWholeFile(hostFile(file), bytes);
}

} // namespace gw::sample
