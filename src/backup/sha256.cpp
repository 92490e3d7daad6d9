/*
 * Computes SHA-256 over data that arrives in pieces of any size. update passes whole 64-byte
 * blocks to the compression step and keeps the remainder in buffer_; finish pads that remainder
 * through update and reads the digest out of state_. Compression runs either in portable code or
 * with x86 instructions, chosen when the object is made, and both leave state_ in the same word
 * order. The file functions feed the same class block by block and return the digest as hex text.
 */
#include "backup/sha256.h"

#include "platform/failure.h"

#include <cerrno>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Says only that the compiler can build the instruction path; whether the processor can run it is
// asked at run time.
#define GW_SHA_NI 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace gw {

namespace {

// Entry t belongs to round t in both engines. The instruction path loads four neighbours at a
// time, so the order and the contiguous layout both matter.
constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> kInitial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must be 1 to 31: with 0 the left shift would be by 32, which is undefined for a 32-bit value.
constexpr std::uint32_t rotr(std::uint32_t x, int n) noexcept {
    return (x >> n) | (x << (32 - n));
}

// Compresses one 64-byte block into `state`. All sums wrap at 32 bits, as the algorithm requires,
// which is why every word is unsigned.
void portableBlock(std::array<std::uint32_t, 8>& state, const std::uint8_t* p) noexcept {
    std::uint32_t w[64];
    // The message words are big-endian whatever the machine: bytes 01 02 03 04 give 0x01020304.
    for (int i = 0; i < 16; ++i)
        w[i] = (std::uint32_t{p[4 * i]} << 24) | (std::uint32_t{p[4 * i + 1]} << 16) |
               (std::uint32_t{p[4 * i + 2]} << 8) | std::uint32_t{p[4 * i + 3]};
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
        const std::uint32_t ch = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + ch + kRound[static_cast<std::size_t>(i)] + w[i];
        const std::uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
        const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + maj;
        // The shift runs from h down to a, so each variable is read before it is overwritten; t1
        // and t2 were taken from the old values.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The block's result is added to the state it started from, not stored over it; this chains
    // the blocks together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

#ifdef GW_SHA_NI
// The x86 SHA extensions: two rounds per instruction, the message schedule in four more.
// The state is kept as the instructions want it, ABEF and CDGH.
__attribute__((target("sha,sse4.1,ssse3"))) void
instructionBlocks(std::array<std::uint32_t, 8>& state, const std::uint8_t* p,
                  std::size_t count) noexcept {
    // Reverses the bytes within each 32-bit lane, because the message is big-endian and x86 loads
    // little-endian.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
    __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
    tmp = _mm_shuffle_epi32(tmp, 0xB1);               // CDAB
    state1 = _mm_shuffle_epi32(state1, 0x1B);         // EFGH
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8); // ABEF
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);      // CDGH
    for (; count > 0; --count, p += 64) {
        const __m128i abef = state0;
        const __m128i cdgh = state1;
        __m128i w[4];
        for (int i = 0; i < 4; ++i)
            w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i)),
                                    byteSwap);
        // Sixteen groups of four rounds. w is a ring of four slots: at group g, slot g % 4 holds
        // words 4g to 4g + 3.
        for (int group = 0; group < 16; ++group) {
            const __m128i& x = w[group % 4];
            __m128i msg = _mm_add_epi32(
                x, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRound[4 * group])));
            // Each instruction does two rounds with the low two words of msg and returns the new
            // ABEF; the old ABEF then serves as CDGH. Swapping the arguments in the second call
            // puts both names right again.
            state1 = _mm_sha256rnds2_epu32(state1, state0, msg);
            // Brings the upper two words of msg down for the second pair of rounds.
            msg = _mm_shuffle_epi32(msg, 0x0E);
            state0 = _mm_sha256rnds2_epu32(state0, state1, msg);
            // The first 16 words come from the block, so twelve groups make the other 48. Group 11
            // writes words 60 to 63, which group 15 uses.
            if (group < 12) {
                // The next words of this slot: W[t] from W[t-16], W[t-15], W[t-7], W[t-2].
                const __m128i w1 = w[(group + 1) % 4];
                const __m128i w2 = w[(group + 2) % 4];
                const __m128i w3 = w[(group + 3) % 4];
                __m128i next = _mm_sha256msg1_epu32(x, w1);
                next = _mm_add_epi32(next, _mm_alignr_epi8(w3, w2, 4));
                w[group % 4] = _mm_sha256msg2_epu32(next, w3);
            }
        }
        state0 = _mm_add_epi32(state0, abef);
        state1 = _mm_add_epi32(state1, cdgh);
    }
    tmp = _mm_shuffle_epi32(state0, 0x1B);       // FEBA
    state1 = _mm_shuffle_epi32(state1, 0xB1);    // DCHG
    state0 = _mm_blend_epi16(tmp, state1, 0xF0); // DCBA
    state1 = _mm_alignr_epi8(state1, tmp, 8);    // HGFE
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), state1);
}

bool detectShaInstructions() noexcept {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    // Both bits must be read before the next query overwrites c.
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return ssse3 && sse41 && (b & (1u << 29));
}
#endif

} // namespace

bool Sha256::hasShaInstructions() noexcept {
#ifdef GW_SHA_NI
    // The processor is asked once per process; later calls reuse the answer.
    static const bool has = detectShaInstructions();
    return has;
#else
    return false;
#endif
}

// Asking for Fastest on a processor without the instructions quietly gives portable code.
Sha256::Sha256(Engine engine) noexcept
    : instructions_(engine == Engine::Fastest && hasShaInstructions()) {
    reset();
}

void Sha256::blocks(const std::uint8_t* p, std::size_t count) noexcept {
#ifdef GW_SHA_NI
    if (instructions_) {
        instructionBlocks(state_, p, count);
        return;
    }
#endif
    for (; count > 0; --count, p += 64)
        portableBlock(state_, p);
}

void Sha256::reset() noexcept {
    state_ = kInitial;
    buffered_ = 0;
    length_ = 0;
}

// Between calls buffered_ stays below 64, since a full buffer is compressed at once; finish relies
// on this for its padding.
void Sha256::update(std::span<const std::byte> data) noexcept {
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    std::size_t n = data.size();
    length_ += n;
    if (buffered_ > 0) {
        const std::size_t take = std::min(n, buffer_.size() - buffered_);
        std::memcpy(buffer_.data() + buffered_, p, take);
        buffered_ += take;
        p += take;
        n -= take;
        if (buffered_ < buffer_.size())
            return;
        blocks(buffer_.data(), 1);
        buffered_ = 0;
    }
    // Whole blocks are compressed straight from the caller's memory, without a copy. The buffer is
    // empty at this point, so the order of the bytes is kept.
    if (n >= 64) {
        blocks(p, n / 64);
        p += n / 64 * 64;
        n %= 64;
    }
    if (n > 0) {
        std::memcpy(buffer_.data(), p, n);
        buffered_ = n;
    }
}

void Sha256::update(std::string_view text) noexcept {
    update(std::as_bytes(std::span(text.data(), text.size())));
}

Sha256::Digest Sha256::finish() noexcept {
    // Taken before the padding goes through update, which adds to length_ as well.
    const std::uint64_t bits = length_ * 8;
    // The longest case is 56 bytes buffered: 120 - 56 = 64 bytes of padding plus 8 of length fill
    // all 72. With 55 buffered, one padding byte and the length just complete the block.
    std::uint8_t pad[72] = {0x80};
    // Pad to 56 bytes past a block boundary, then the length in bits, big-endian.
    const std::size_t padLength = (buffered_ < 56 ? 56 : 120) - buffered_;
    for (int i = 0; i < 8; ++i)
        pad[padLength + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    update(std::as_bytes(std::span(pad, padLength + 8)));
    Digest out{};
    // Words go out with the highest byte first, so 0x6a09e667 gives 6a 09 e6 67.
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t k = 0; k < 4; ++k)
            out[4 * i + k] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * k));
    return out;
}

std::string hexDigest(const Sha256::Digest& d) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(64);
    for (std::uint8_t b : d) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// Capitals are refused, so two texts that pass can be compared as plain strings.
bool isHexDigest(std::string_view text) noexcept {
    if (text.size() != 64)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string sha256Hex(std::span<const std::byte> data) {
    Sha256 h;
    h.update(data);
    return hexDigest(h.finish());
}

FileDigest digestOfFile(const FileRef& file) {
    FilePtr f = openFile(file, "rb", "read");
    Sha256 h;
    std::vector<std::byte> block(1 << 16);
    std::uint64_t size = 0;
    for (;;) {
        const std::size_t n = std::fread(block.data(), 1, block.size(), f.get());
        h.update(std::span(block.data(), n));
        size += n;
        // A short read means the end or an error, and only ferror tells which. A file of exactly
        // 65536 bytes takes a second read that returns 0.
        if (n < block.size()) {
            if (std::ferror(f.get()))
                throw fileFailureErrno(errno ? errno : EIO, "read", file.shown, file.host);
            break;
        }
    }
    return {hexDigest(h.finish()), size};
}

std::string sha256OfFile(const FileRef& file) {
    return digestOfFile(file).sha256;
}

} // namespace gw
