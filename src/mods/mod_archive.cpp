/*
 * Turns zip bytes into checked entries in memory, and entries back into zip bytes. Reading starts
 * at the end record, walks the central directory and takes each entry through its name, size and
 * local header checks before its data is unpacked and its CRC compared; the first failed check
 * throws, so a caller gets a whole archive or none. Writing packs each entry behind its local
 * header while the directory records gather in a second buffer, which goes out after the last
 * entry and before the end record. Both directions refuse two names that differ only in letter
 * case.
 */
#include "mods/mod_archive.h"

#include "mods/mod_manifest.h"
#include "platform/file_io.h"
#include "platform/le_bytes.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <zlib.h>

namespace gw {

namespace {

using namespace le;

constexpr std::uint32_t kLocalSig = 0x04034b50;
constexpr std::uint32_t kCentralSig = 0x02014b50;
constexpr std::uint32_t kEndSig = 0x06054b50;
// The fixed parts of the three records; a name, an extra field or a comment of variable length may
// follow them. The offsets used below count from the start of a record.
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kEndSize = 22;
// The ratio bound is for entries above this size: a picture of one colour packs far tighter
// than any bound a bomb would pass, and small entries are bounded by their sizes already.
constexpr std::uint64_t kRatioFloor = 1024 * 1024;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflate = 8;
// 1980-01-01 00:00 in the DOS form: the same entries give the same bytes.
constexpr std::uint16_t kDosTime = 0;
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// Throws on every path, so the code after a failed check may rely on that check without a return
// of its own.
[[noreturn]] void refuse(const std::string& shown, const std::string& what) {
    throw Failure(err::TypeMismatch, "The mod " + shown + " is refused: " + what, shown);
}

// Makes the key for finding duplicates: "Car00.bmp" and "car00.bmp" give the same key, while the
// entry keeps its own spelling. The cast to unsigned char is needed because tolower is undefined
// for negative char values.
std::string lowered(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::uint32_t crcOf(std::span<const std::byte> b) {
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t at = 0;
    while (at < b.size()) {
        // zlib counts a block in uInt, so longer data goes in pieces of at most 1 GiB with the
        // running value carried along; 2.5 GiB takes three calls. Empty data skips the loop and
        // gives 0.
        const auto n = static_cast<uInt>(std::min<std::size_t>(b.size() - at, 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(b.data() + at), n);
        at += n;
    }
    return static_cast<std::uint32_t>(crc);
}

// Inflates raw deflate data into exactly `size` bytes; more or fewer is a refusal, and no more
// than `size` bytes are ever made, whatever the stream claims.
std::vector<std::byte> inflateExactly(std::span<const std::byte> packed, std::uint64_t size,
                                      const std::string& shown, const std::string& name) {
    // One byte of room more than declared tells a stream that would give more.
    std::vector<std::byte> out(static_cast<std::size_t>(size) + 1);
    z_stream z{};
    // Negative window bits mean raw deflate, the form a zip holds, with no zlib header or checksum
    // around it. zlib therefore verifies no checksum here, and read() compares the CRC afterwards.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        throw Failure(err::OutOfMemory, "The mod " + shown + " cannot be unpacked: no memory",
                      shown);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    const std::uint64_t made = z.total_out;
    const bool full = z.avail_out == 0;
    inflateEnd(&z);
    // For a declared size of 100 the buffer has 101 bytes. A stream that makes 101 is refused
    // here, one that ends after 60 falls through to the last check, and only one that ends at
    // exactly 100 passes all three.
    if (made > size || (rc != Z_STREAM_END && full))
        refuse(shown, "the entry " + name + " unpacks to more than its declared " +
                          std::to_string(size) + " bytes");
    if (rc != Z_STREAM_END)
        refuse(shown, "the entry " + name + " is damaged (its packed data does not unpack)");
    if (made != size)
        refuse(shown, "the entry " + name + " unpacks to " + std::to_string(made) +
                          " bytes, not its declared " + std::to_string(size));
    // Drops the spare byte, which was there only to catch a stream that gives too much.
    out.resize(static_cast<std::size_t>(size));
    return out;
}

std::vector<std::byte> deflated(std::span<const std::byte> in) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Failure(err::OutOfMemory, "No memory to pack a mod");
    // deflateBound needs the initialised stream, and its room lets a single Z_FINISH call
    // complete, so any result but Z_STREAM_END below is an error. The input length must fit uInt,
    // which writeModArchive checks before it calls.
    std::vector<std::byte> out(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw Failure(err::InternalError, "A mod's entry could not be packed");
    return out;
}

void append(std::vector<std::byte>& out, std::span<const std::byte> b) {
    out.insert(out.end(), b.begin(), b.end());
}
void appendText(std::vector<std::byte>& out, std::string_view s) {
    const auto* b = reinterpret_cast<const std::byte*>(s.data());
    out.insert(out.end(), b, b + s.size());
}

} // namespace

// Works through the directory in order, with `at` on the current directory record and `localEnd`
// just past the data of the entry before. An entry is unpacked only after its own checks, and a
// throw at a later one discards those already gathered.
ModArchive ModArchive::read(std::span<const std::byte> b, const std::string& shown,
                            const ModArchiveLimits& limits) {
    if (b.size() > limits.fileSize)
        refuse(shown, "it is larger than " + std::to_string(limits.fileSize) + " bytes");
    if (b.size() < kEndSize)
        refuse(shown, "it is no zip file (too short)");
    // The end record: the last 22 bytes (a package carries no zip comment).
    const std::size_t end = b.size() - kEndSize;
    if (u32(b, end) != kEndSig)
        refuse(shown, "it is no zip file this editor reads (no end record, or a comment)");
    // Both disk numbers must be 0, and the entry count of this disk must equal the total count.
    if (u16(b, end + 4) != 0 || u16(b, end + 6) != 0 || u16(b, end + 8) != u16(b, end + 10))
        refuse(shown, "it is a zip of several parts");
    const std::size_t count = u16(b, end + 10);
    const std::uint64_t cdSize = u32(b, end + 12);
    const std::uint64_t cdAt = u32(b, end + 16);
    // A field with all bits set says that its real value stands in a separate ZIP64 record, so it
    // must not be taken as a number.
    if (count == 0xffff || cdSize == 0xffffffffu || cdAt == 0xffffffffu)
        refuse(shown, "it is a ZIP64 file");
    if (count > limits.entries)
        refuse(shown, "it holds " + std::to_string(count) + " entries, more than " +
                          std::to_string(limits.entries));
    // The directory must end exactly where the end record begins: with cdAt 500 and cdSize 120 the
    // file has to be 620 + 22 = 642 bytes long. The sum is taken in 64 bits and cannot wrap, and
    // equality also proves that cdAt lies inside the file.
    if (cdAt + cdSize != end)
        refuse(shown, "its central directory is not where its end record says");

    ModArchive a;
    a.shown_ = shown;
    std::set<std::string> seen;
    std::uint64_t total = 0;
    std::uint64_t localEnd = 0; // entries may not overlap, nor reach into the directory
    std::size_t at = static_cast<std::size_t>(cdAt);
    for (std::size_t i = 0; i < count; ++i) {
        // The fixed 46 bytes must be inside the directory before any field is read; the variable
        // lengths they hold are then checked through `next` before the name is taken.
        if (at + kCentralSize > end || u32(b, at) != kCentralSig)
            refuse(shown, "its central directory is damaged");
        const std::uint16_t madeBy = u16(b, at + 4);
        const std::uint16_t flags = u16(b, at + 8);
        const std::uint16_t method = u16(b, at + 10);
        const std::uint32_t crc = u32(b, at + 16);
        const std::uint64_t packed = u32(b, at + 20);
        const std::uint64_t size = u32(b, at + 24);
        const std::size_t nameLen = u16(b, at + 28);
        const std::size_t extraLen = u16(b, at + 30);
        const std::size_t commentLen = u16(b, at + 32);
        const std::uint16_t disk = u16(b, at + 34);
        const std::uint32_t external = u32(b, at + 38);
        const std::uint64_t localAt = u32(b, at + 42);
        const std::size_t next = at + kCentralSize + nameLen + extraLen + commentLen;
        if (next > end)
            refuse(shown, "its central directory is damaged");
        const std::string name(reinterpret_cast<const char*>(b.data() + at + kCentralSize),
                               nameLen);
        const std::string quoted = "\"" + name + "\"";
        // The particular name rules come first so that the message can tell which one was broken;
        // isSafeEntryName further down takes whatever these let through and has the last word.
        if (name.find('\\') != std::string::npos)
            refuse(shown, "the entry name " + quoted + " holds a backslash");
        if (name.size() >= 2 && name[1] == ':')
            refuse(shown, "the entry name " + quoted + " starts with a drive letter");
        if (!name.empty() && name[0] == '/')
            refuse(shown, "the entry name " + quoted + " is an absolute path");
        if (name == ".." || name.starts_with("../") || name.ends_with("/..") ||
            name.find("/../") != std::string::npos)
            refuse(shown, "the entry name " + quoted + " climbs out of its folder (..)");
        if (!name.empty() && name.back() == '/')
            refuse(shown, "the entry " + quoted + " is a folder");
        // Unix file type in the high half of the external attributes (made by Unix).
        const std::uint32_t unixType = (external >> 16) & 0170000u;
        // The high byte of madeBy is the system the entry was made on, 3 for Unix. For other
        // systems the upper attribute half is not read as a file type, and a Unix type of 0 states
        // no type and passes.
        if ((madeBy >> 8) == 3 && unixType == 0120000u)
            refuse(shown, "the entry " + quoted + " is a symbolic link");
        if ((madeBy >> 8) == 3 && unixType != 0 && unixType != 0100000u)
            refuse(shown, "the entry " + quoted + " is not a plain file");
        if (!isSafeEntryName(name))
            refuse(shown, "the entry name " + quoted + " is not a plain relative name");
        if (!seen.insert(lowered(name)).second)
            refuse(shown, "the entry " + quoted + " is there twice");
        if (flags & 0x0001)
            refuse(shown, "the entry " + quoted + " is encrypted");
        if (method != kStored && method != kDeflate)
            refuse(shown, "the entry " + quoted + " is packed in a way this editor does not read");
        if (disk != 0 || packed == 0xffffffffu || size == 0xffffffffu)
            refuse(shown, "the entry " + quoted + " is a ZIP64 or multi-part entry");
        if (size > limits.entrySize)
            refuse(shown, "the entry " + quoted + " declares " + std::to_string(size) +
                              " bytes, more than " + std::to_string(limits.entrySize));
        // Each size is below 4 GiB and there are fewer than 65535 entries, so the 64-bit total
        // stays below 2^48 and cannot wrap.
        total += size;
        if (total > limits.totalSize)
            refuse(shown, "its entries declare more than " + std::to_string(limits.totalSize) +
                              " bytes together");
        // A stored entry is copied by its packed size and never meets the length checks of
        // inflateExactly, so the two sizes have to be equal here.
        if (method == kStored && packed != size)
            refuse(shown, "the stored entry " + quoted + " has two different sizes");
        // The division drops the remainder: 2097152 bytes packed into 10433 give 201 and are
        // refused under a ratio of 200, packed into 10434 they give 200 and pass. Taking at least
        // 1 for the packed size avoids a division by zero.
        if (method == kDeflate && size > kRatioFloor &&
            size / std::max<std::uint64_t>(packed, 1) > limits.ratio)
            refuse(shown, "the entry " + quoted + " would unpack " +
                              std::to_string(size / std::max<std::uint64_t>(packed, 1)) +
                              " times its packed size (a zip bomb)");

        // The local header must agree with the directory.
        if (localAt < localEnd || localAt + kLocalSize > cdAt ||
            u32(b, static_cast<std::size_t>(localAt)) != kLocalSig)
            refuse(shown, "the entry " + quoted + " is not where the directory says");
        const auto la = static_cast<std::size_t>(localAt);
        const std::uint16_t lflags = u16(b, la + 6);
        const std::size_t lnameLen = u16(b, la + 26);
        const std::size_t lextraLen = u16(b, la + 28);
        // The lengths must be compared before the name is viewed. Once they are equal the view
        // stays inside the buffer, because the directory record further on has already been shown
        // to hold a name of that length.
        if (u16(b, la + 8) != method || (lflags & 0x0001) != (flags & 0x0001) ||
            lnameLen != nameLen ||
            std::string_view(reinterpret_cast<const char*>(b.data() + la + kLocalSize), lnameLen) !=
                name)
            refuse(shown, "the local header of " + quoted + " disagrees with the directory");
        // With flag bit 3 set, the CRC and sizes follow the data and the local fields may be 0, so
        // only the directory's values count. Without it the local header must repeat them.
        if (!(lflags & 0x0008) &&
            (u32(b, la + 14) != crc || u32(b, la + 18) != packed || u32(b, la + 22) != size))
            refuse(shown, "the local header of " + quoted + " disagrees with the directory");
        const std::uint64_t dataAt = localAt + kLocalSize + lnameLen + lextraLen;
        if (dataAt + packed > cdAt)
            refuse(shown, "the entry " + quoted + " runs past the end of its data");
        // The next entry may start here or later, so entries must lie in the file in directory
        // order. Gaps are allowed, which leaves room for the record that follows the data under
        // flag bit 3.
        localEnd = dataAt + packed;

        const auto packedBytes =
            b.subspan(static_cast<std::size_t>(dataAt), static_cast<std::size_t>(packed));
        std::vector<std::byte> data =
            method == kStored ? std::vector<std::byte>(packedBytes.begin(), packedBytes.end())
                              : inflateExactly(packedBytes, size, shown, quoted);
        // Taken over the unpacked bytes, for stored and deflated entries alike.
        if (crcOf(data) != crc)
            refuse(shown, "the entry " + quoted + " does not match its CRC (damaged)");
        a.entries_.push_back({name, std::move(data)});
        at = next;
    }
    // Bytes left after the last counted record mean that the directory and the count in the end
    // record disagree. A zip with no entries passes when its directory is empty too.
    if (at != end)
        refuse(shown, "its central directory is damaged");
    return a;
}

ModArchive ModArchive::open(const std::filesystem::path& file, const ModArchiveLimits& limits) {
    const FileRef ref = hostFile(file);
    const std::uint64_t length = fileLength(ref);
    // The length is tested before the file is loaded, so an oversized one costs no memory; read()
    // tests again on the bytes actually loaded.
    if (length > limits.fileSize)
        refuse(file.string(), "it is larger than " + std::to_string(limits.fileSize) + " bytes");
    const std::vector<std::byte> bytes = readWholeFile(ref);
    return read(bytes, file.string(), limits);
}

std::vector<std::string> ModArchive::names() const {
    std::vector<std::string> r;
    for (const auto& e : entries_)
        r.push_back(e.name);
    return r;
}

// Letter case counts here and in bytes(), although read() refuses names that differ in case alone.
bool ModArchive::contains(std::string_view name) const noexcept {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const ModArchiveEntry& e) { return e.name == name; });
}

// The reference points into this archive's own entry, so it must not outlive the archive.
const std::vector<std::byte>& ModArchive::bytes(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name)
            return e.bytes;
    throw Failure(err::FileNotFound,
                  "The mod " + shown_ + " holds no entry \"" + std::string(name) + "\"", shown_);
}

std::vector<std::byte> writeModArchive(const std::vector<ModArchiveEntry>& entries) {
    std::vector<std::byte> out, directory;
    std::set<std::string> seen;
    for (const auto& e : entries) {
        if (!isSafeEntryName(e.name))
            throw Failure(err::InvalidArgument,
                          "\"" + e.name + "\" cannot be the name of an entry of a mod");
        if (!seen.insert(lowered(e.name)).second)
            throw Failure(err::InvalidArgument, "\"" + e.name + "\" is given twice for a mod");
        // Sizes and offsets are 32-bit fields, and the all-ones value is kept free because read()
        // takes it as the ZIP64 mark. out.size() is tested as well, since it becomes this entry's
        // offset.
        if (e.bytes.size() >= 0xffffffffu || out.size() >= 0xffffffffu)
            throw Failure(err::Overflow, "\"" + e.name + "\" is too large for a mod");
        const std::vector<std::byte> packed = deflated(e.bytes);
        // Data that does not shrink is stored as it is. An empty entry goes this way too, since
        // even an empty deflate stream takes some bytes.
        const bool store = packed.size() >= e.bytes.size();
        const std::uint32_t crc = crcOf(e.bytes);
        const auto packedSize = static_cast<std::uint32_t>(store ? e.bytes.size() : packed.size());

        std::byte local[kLocalSize]{};
        putU32(local, 0, kLocalSig);
        putU16(local, 4, 20);
        putU16(local, 6, 0x0800); // names in UTF-8
        putU16(local, 8, store ? kStored : kDeflate);
        putU16(local, 10, kDosTime);
        putU16(local, 12, kDosDate);
        putU32(local, 14, crc);
        putU32(local, 18, packedSize);
        putU32(local, 22, static_cast<std::uint32_t>(e.bytes.size()));
        putU16(local, 26, static_cast<std::uint16_t>(e.name.size()));
        putU16(local, 28, 0);

        // Starts zeroed, so the fields not set below, among them the extra and comment lengths and
        // the disk number, stay 0 as read() expects.
        std::byte central[kCentralSize]{};
        putU32(central, 0, kCentralSig);
        putU16(central, 4, (3 << 8) | 20); // made by Unix, so the file type below is read
        putU16(central, 6, 20);
        putU16(central, 8, 0x0800);
        putU16(central, 10, store ? kStored : kDeflate);
        putU16(central, 12, kDosTime);
        putU16(central, 14, kDosDate);
        putU32(central, 16, crc);
        putU32(central, 20, packedSize);
        putU32(central, 24, static_cast<std::uint32_t>(e.bytes.size()));
        putU16(central, 28, static_cast<std::uint16_t>(e.name.size()));
        // read() shifts this back down and masks it: 0100644 & 0170000 is 0100000, its plain file
        // type.
        putU32(central, 38, 0100644u << 16); // a plain file, rw-r--r--
        // The offset of this entry's local header, so it must be taken before the header is
        // appended to `out`.
        putU32(central, 42, static_cast<std::uint32_t>(out.size()));

        append(out, local);
        appendText(out, e.name);
        append(out,
               store ? std::span<const std::byte>(e.bytes) : std::span<const std::byte>(packed));
        append(directory, central);
        appendText(directory, e.name);
    }
    // Tested before the end record is filled, because the casts below would silently cut a larger
    // count, size or offset.
    if (entries.size() >= 0xffff || out.size() + directory.size() >= 0xffffffffu)
        throw Failure(err::Overflow, "A mod of this size cannot be written");
    std::byte endRecord[kEndSize]{};
    putU32(endRecord, 0, kEndSig);
    putU16(endRecord, 8, static_cast<std::uint16_t>(entries.size()));
    putU16(endRecord, 10, static_cast<std::uint16_t>(entries.size()));
    putU32(endRecord, 12, static_cast<std::uint32_t>(directory.size()));
    putU32(endRecord, 16, static_cast<std::uint32_t>(out.size()));
    append(out, directory);
    append(out, endRecord);
    return out;
}

} // namespace gw
