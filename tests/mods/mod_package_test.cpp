// Packages read whole before anything is used: a sound package written by writeModArchive
// reads back as it was, and each hostile variant is refused naming the mod and its fault.

#include "backup/sha256.h"
#include "mods/mod_archive.h"
#include "mods/mod_package.h"
#include "pictures/game_bitmap.h"
#include "platform/le_bytes.h"
#include "test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace gw {
namespace {

using test::bytesOf;

std::vector<std::byte> carPicture(int width, int height) {
    IndexedPicture p;
    p.width = width;
    p.height = height;
    p.bits = 8;
    p.palette.resize(256);
    p.indices.assign(static_cast<std::size_t>(width * height), 3);
    return encodeGameBitmap(p);
}

// What a test package is built from. The defaults give a package that is accepted, so a case that
// changes one field has one reason to be refused.
struct Parts {
    std::vector<std::byte> wave = test::waveFile(22050, 1, 16, 400);
    std::vector<std::byte> car = carPicture(256, 256);
    std::string format = "1";
    // Raw JSON put straight after the licence, so it has to start with its own comma.
    std::string extraField;
    std::string waveDigest; // empty: the wave's own
};

std::string modJson(const Parts& p) {
    // The digest follows the wave's bytes unless a case sets it. A replaced wave therefore passes
    // the digest comparison and is refused by the sound check itself; the car picture's digest is
    // always computed from its bytes for the same reason.
    const std::string wd = p.waveDigest.empty() ? sha256Hex(p.wave) : p.waveDigest;
    return "{\"format\": " + p.format +
           ", \"id\": \"org.example.test\", \"name\": \"Test\", \"version\": \"1.0.0\", "
           "\"author\": \"\", \"description\": \"\", \"licence\": \"CC0-1.0\"" +
           p.extraField +
           ", \"contents\": {\"cars\": [{\"team\": 2, \"picture\": \"cars/car02.bmp\", "
           "\"sha256\": \"" +
           sha256Hex(p.car) +
           "\"}], \"sounds\": [{\"row\": 7, \"wave\": \"sounds/07.wav\", \"sha256\": \"" + wd +
           "\", \"stored\": 0, \"volume\": 90, \"loopStart\": 0, \"loopEnd\": 0}]}}";
}

// The order matters to the callers: the wave is last, and withSecondWave copies the last entry
// while the "digest missing" case removes it.
std::vector<ModArchiveEntry> entries(const Parts& p) {
    return {
        {"mod.json", bytesOf(modJson(p))}, {"cars/car02.bmp", p.car}, {"sounds/07.wav", p.wave}};
}

std::vector<std::byte> package(const Parts& p = {}) {
    return writeModArchive(entries(p));
}

// The package with one entry more, named as long as the wave's.
std::vector<std::byte> withSecondWave() {
    auto e = entries({});
    // The new entry, with its copy of the bytes, is complete before push_back can move the
    // vector's storage, so reading e.back() here is sound.
    e.push_back({"sounds/08.wav", e.back().bytes});
    return writeModArchive(e);
}

// Replaces every `from` in the bytes (names are stored as they are) by `to` of the same length.
std::vector<std::byte> renamed(std::vector<std::byte> b, const std::string& from,
                               const std::string& to) {
    std::string s(reinterpret_cast<const char*>(b.data()), b.size());
    // A zip holds each name twice, in the entry's local header and in the central directory, and
    // both must change together. The equal length keeps all offsets and length fields right.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
        s.replace(at, from.size(), to);
    return bytesOf(s);
}

// The offset of the central directory's entry for `name`.
std::size_t centralEntry(const std::vector<std::byte>& b, const std::string& name) {
    const std::string s(reinterpret_cast<const char*>(b.data()), b.size());
    // The central directory follows the entries' data, so the last occurrence of the name is the
    // one in it. The name comes after 46 bytes of fixed fields, which gives the start of the
    // record.
    std::size_t at = s.rfind(name);
    return at - 46;
}

TEST(ModPackage, AWrittenPackageReadsBackWithEveryEntryChecked) {
    const ModPackage p = readModPackage(package(), "test.gwmod");
    EXPECT_EQ(p.manifest.id, "org.example.test");
    ASSERT_EQ(p.manifest.sounds.size(), 1u);
    EXPECT_EQ(p.manifest.sounds[0].volume, 90);
    EXPECT_EQ(p.bytesOf(p.manifest.cars[0].picture), carPicture(256, 256));
    // Two separate writes are compared, so nothing that varies from call to call may go into an
    // archive.
    EXPECT_EQ(package(), package()) << "the same entries must give the same bytes";
}

// One refused package: how to make it, words its refusal must contain, and the failure number,
// which is 13 unless the case gives another.
struct Hostile {
    const char* name;
    std::function<std::vector<std::byte>()> make;
    const char* says;
    int number = 13;
};

TEST(ModPackage, HostilePackagesAreRefusedNamingTheFault) {
    const std::vector<Hostile> cases{
        {"climbing", [] { return renamed(package(), "cars/car02.bmp", "../s/car02.bmp"); }, "(..)"},
        {"absolute", [] { return renamed(package(), "cars/car02.bmp", "/ars/car02.bmp"); },
         "absolute path"},
        {"drive letter", [] { return renamed(package(), "cars/car02.bmp", "C:rs/car02.bmp"); },
         "drive letter"},
        {"backslash", [] { return renamed(package(), "cars/car02.bmp", "cars\\car02.bmp"); },
         "backslash"},
        {"symbolic link",
         [] {
             auto b = package();
             // Offset 38 holds the external attributes, whose upper 16 bits are the Unix file
             // mode. Octal 0120000 marks a symbolic link and 0777 is its permissions.
             le::putU32(b, centralEntry(b, "sounds/07.wav") + 38, 0120777u << 16);
             return b;
         },
         "symbolic link"},
        {"duplicate", [] { return renamed(withSecondWave(), "sounds/08.wav", "sounds/07.wav"); },
         "twice"},
        {"duplicate by case",
         [] { return renamed(withSecondWave(), "sounds/08.wav", "SOUNDS/07.wav"); }, "twice"},
        {"zip bomb ratio",
         [] {
             auto e = entries({});
             // 4 MiB of zeros deflate to a few KiB. mod.json does not name this entry either, so
             // the expected words also show that the ratio is judged first.
             e.push_back({"zeros.bin", std::vector<std::byte>(4 * 1024 * 1024)});
             return writeModArchive(e);
         },
         "zip bomb"},
        {"declared size over the bound",
         [] {
             auto b = package();
             // Offset 24 of the central record is the unpacked size. Only the claim grows to 200
             // MiB; the data stays small.
             le::putU32(b, centralEntry(b, "sounds/07.wav") + 24, 200u * 1024 * 1024);
             return b;
         },
         "more than"},
        {"real size other than declared",
         [] {
             auto b = package();
             const std::size_t c = centralEntry(b, "cars/car02.bmp");
             // Offset 42 of the central record says where the entry's local header starts.
             const std::uint32_t local = le::u32(b, c + 42);
             le::putU32(b, c + 24, le::u32(b, c + 24) - 1);
             // The local header repeats the unpacked size at offset 22. Both copies are lowered by
             // one, so they agree with each other and only the unpacked data contradicts them.
             le::putU32(b, local + 22, le::u32(b, local + 22) - 1);
             return b;
         },
         "declared"},
        {"digest missing",
         [] {
             auto e = entries({});
             // Drops the wave, which mod.json still names.
             e.pop_back();
             return writeModArchive(e);
         },
         "lacks"},
        {"digest mismatching",
         [] {
             Parts p;
             // Well formed as a digest, so it fails on the comparison and not on its form.
             p.waveDigest = std::string(64, 'a');
             return package(p);
         },
         "does not match its SHA-256"},
        {"entry not named",
         [] {
             auto e = entries({});
             e.push_back({"run.sh", bytesOf("#!/bin/sh\n")});
             return writeModArchive(e);
         },
         "does not name"},
        {"picture not in slot form",
         [] {
             Parts p;
             // Half the width the slot takes, with a matching digest, so the picture's form is
             // what gets refused.
             p.car = carPicture(128, 256);
             return package(p);
         },
         "slot's form", 481},
        {"wave the check refuses",
         [] {
             Parts p;
             // Differs from the accepted wave only in its sample rate, half of 22050.
             p.wave = test::waveFile(11025, 1, 16, 400);
             return package(p);
         },
         "cannot play"},
        {"schema refuses",
         [] {
             Parts p;
             p.extraField = ", \"install\": \"rm -rf /\"";
             return package(p);
         },
         "does not know"},
        {"mod.json over its bound",
         [] {
             Parts p;
             p.extraField = ", \"url\": \"" + std::string(300 * 1024, 'x') + "\"";
             return package(p);
         },
         "larger than"},
        {"newer format",
         [] {
             Parts p;
             p.format = "2";
             return package(p);
         },
         "made for a newer Gridwerk"},
        {"not a zip", [] { return bytesOf("mod.json"); }, "no zip"},
        {"cut short",
         [] {
             auto b = package();
             // The zip's end record is 22 bytes when it has no comment, so cutting 30 removes it
             // and the last 8 bytes of the central directory.
             b.resize(b.size() - 30);
             return b;
         },
         "refused"},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readModPackage(c.make(), "hostile.gwmod");
            ADD_FAILURE() << "accepted";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.number) << f.description();
            // The file name is given only to the reader, so finding it in the message shows that
            // the reader refused the package and not the code that built it.
            EXPECT_NE(f.description().find("hostile.gwmod"), std::string::npos) << f.description();
            EXPECT_NE(f.description().find(c.says), std::string::npos) << f.description();
        }
    }
}

// Calls the archive reader directly, without a manifest, so the bound must hold at the unpacking
// step itself.
TEST(ModArchive, AStreamThatUnpacksToMoreThanDeclaredIsCutAtTheBound) {
    auto b = writeModArchive({{"a.bin", std::vector<std::byte>(5000, std::byte{7})}});
    // Declare fewer bytes than the stream holds: inflation stops one byte past the bound.
    const std::size_t c = centralEntry(b, "a.bin");
    const std::uint32_t local = le::u32(b, c + 42);
    le::putU32(b, c + 24, 100);
    le::putU32(b, local + 22, 100);
    try {
        ModArchive::read(b, "short.gwmod");
        ADD_FAILURE() << "accepted";
    } catch (const Failure& f) {
        // The message must quote the declared 100, not the 5000 bytes really packed.
        EXPECT_NE(f.description().find("more than its declared 100"), std::string::npos)
            << f.description();
    }
}

} // namespace
} // namespace gw
