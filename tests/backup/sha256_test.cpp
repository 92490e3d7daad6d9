// SHA-256 against the standard's test vectors, however the message is cut into pieces, and
// against the system's sha256sum on files of the lengths around a block's padding.

#include "backup/sha256.h"
#include "platform/failure.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>

#ifndef _WIN32
#include "../sample/run_program.h"
#endif

namespace gw {
namespace {

struct Vector {
    std::string message;
    const char* digest;
};

// The tests below pick vectors by index: 0 is the empty message, 1 is abc and 3 the message of 112
// bytes. New ones belong at the end.
const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
     "opqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, GivesTheStandardDigestsWholeAndInPiecesOfEveryAwkwardSize) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.message.substr(0, 20) + " (" + std::to_string(v.message.size()) + ")");
        EXPECT_EQ(sha256Hex(test::bytesOf(v.message)), v.digest);
        // Both engines, in pieces that end on every side of a block and of the padding.
        for (const Sha256::Engine engine : {Sha256::Engine::Fastest, Sha256::Engine::Portable})
            for (std::size_t piece :
                 {std::size_t{1}, std::size_t{3}, std::size_t{55}, std::size_t{63}, std::size_t{64},
                  std::size_t{65}, std::size_t{200}, std::size_t{4097}}) {
                // A block is 64 bytes, and 55 is the longest tail that still leaves room for the
                // padding byte and the eight bytes of length: 55 + 1 + 8 = 64. The 56-byte message
                // in pieces of 55 arrives as 55 and 1.
                Sha256 h(engine);
                // The empty message never enters this loop, so finish must give the right digest
                // without any update. For the others, substr shortens the last piece to what is
                // left.
                for (std::size_t at = 0; at < v.message.size(); at += piece)
                    h.update(std::string_view(v.message).substr(at, piece));
                EXPECT_EQ(hexDigest(h.finish()), v.digest)
                    << "pieces of " << piece
                    << (engine == Sha256::Engine::Portable ? ", portable" : ", fastest");
            }
    }
}

TEST(Sha256, TheProcessorsInstructionsAndThePortableCodeAgreeOnEveryLength) {
    // Without the instructions both hashers would run the portable code, and the comparison would
    // prove nothing.
    if (!Sha256::hasShaInstructions())
        GTEST_SKIP() << "this processor has no SHA instructions; only the portable code runs";
    std::string message;
    // The message grows by one byte after each comparison, so it is n bytes long when it is
    // hashed. The longest, 699 bytes, fills ten blocks and 59 bytes of an eleventh.
    for (std::size_t n = 0; n < 700; ++n) {
        Sha256 fast(Sha256::Engine::Fastest), portable(Sha256::Engine::Portable);
        fast.update(message);
        portable.update(message);
        ASSERT_EQ(hexDigest(fast.finish()), hexDigest(portable.finish())) << n << " bytes";
        // The low byte of a running product, so neighbouring bytes differ: the first three are 7,
        // 158 and 53.
        message += static_cast<char>((n * 151 + 7) & 0xff);
    }
}

TEST(Sha256, ResetStartsAFreshMessage) {
    Sha256 h;
    h.update(std::string_view("something else"));
    h.finish();
    // finish has closed the first message, so reset must clear the length and the buffered bytes
    // as well as the hash state.
    h.reset();
    h.update(std::string_view("abc"));
    EXPECT_EQ(hexDigest(h.finish()), kVectors[1].digest);
}

TEST(Sha256, HexDigestFormIsSixtyFourLowerCaseHexDigits) {
    EXPECT_TRUE(isHexDigest(kVectors[0].digest));
    // One digit short, with valid digits throughout.
    EXPECT_FALSE(isHexDigest(std::string(kVectors[0].digest).substr(1)));
    EXPECT_FALSE(isHexDigest("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
    // The length is right, so only the last character, just past the hex range, can cause the
    // refusal.
    EXPECT_FALSE(isHexDigest(std::string(63, '0') + "g"));
}

TEST(Sha256, OfAFileIsThatOfItsBytesAndAMissingFileIsNamed) {
    test::TempDir dir;
    const auto file = dir / "data.bin";
    test::writeBytes(file, test::bytesOf(kVectors[3].message));
    const FileDigest d = digestOfFile(hostFile(file));
    EXPECT_EQ(d.sha256, kVectors[3].digest);
    EXPECT_EQ(d.size, kVectors[3].message.size());
    try {
        // The reference pairs the host path with the path shown to the user. The failure must name
        // the shown one.
        sha256OfFile({dir / "none.bin", "C:\\none.bin"});
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
        EXPECT_NE(f.description().find("C:\\none.bin"), std::string::npos);
    }
}

#ifndef _WIN32
TEST(Sha256, AgreesWithSha256sumAroundEveryPaddingBoundary) {
    const std::filesystem::path tool = "/usr/bin/sha256sum";
    if (!std::filesystem::exists(tool))
        GTEST_SKIP() << "no sha256sum on this machine";
    test::TempDir dir;
    // 55 bytes still fit into one block with their padding, while 56 need a second; 119 and 120
    // are the same edge one block later. The two large sizes are not whole blocks either.
    for (std::size_t n : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 65536 + 7, 3000001}) {
        std::vector<std::byte> bytes(n);
        // Adding n makes the files differ in content as well as in length.
        for (std::size_t i = 0; i < n; ++i)
            bytes[i] = static_cast<std::byte>((i * 131 + n) >> 3);
        const auto file = dir / ("f" + std::to_string(n));
        test::writeBytes(file, bytes);
        const test::ProgramResult r = test::runProgram(tool, {file.string()}, dir.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // sha256sum prints the digest first and the file name after it, so the first 64 characters
        // are the digest.
        EXPECT_EQ(sha256OfFile(hostFile(file)), r.out.substr(0, 64)) << n << " bytes";
    }
}
#endif

} // namespace
} // namespace gw
