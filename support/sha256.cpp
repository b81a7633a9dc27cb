/*
 * Computes the SHA-256 digest of a byte string and writes it as 64 lower-case hex digits.
 * Sha256Hex sends the full blocks straight from the input, then a padded copy of what is left,
 * through Compress, which folds each block into the running state. Blocks must go in message
 * order, since each result feeds the next. The state is local to the call, so calls do not affect
 * each other.
 */
#include "support/sha256.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace support {

namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;

// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<Word, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr State InitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::size_t BlockBytes = 64;

// n must lie between 1 and 31: at 0 the left shift would be by 32, which is undefined for a 32-bit
// word.
constexpr Word RotateRight(Word x, int n) {
    return (x >> n) | (x << (32 - n));
}

// One 64-byte block into the state; the block's words are big-endian.
void Compress(State& state, const unsigned char* block) {
    std::array<Word, 64> w{};
    for (std::size_t t = 0; t < 16; ++t) {
        // Shifts give the big-endian value whatever the host's byte order. Widening to Word first
        // keeps a top byte of 0x80 or more out of the sign bit of int.
        w[t] = Word{block[4 * t]} << 24 | Word{block[4 * t + 1]} << 16 |
               Word{block[4 * t + 2]} << 8 | Word{block[4 * t + 3]};
    }
    for (std::size_t t = 16; t < 64; ++t) {
        const Word s0 = RotateRight(w[t - 15], 7) ^ RotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const Word s1 = RotateRight(w[t - 2], 17) ^ RotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    Word a = state[0], b = state[1], c = state[2], d = state[3];
    Word e = state[4], f = state[5], g = state[6], h = state[7];
    for (std::size_t t = 0; t < 64; ++t) {
        const Word sum1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const Word choice = (e & f) ^ (~e & g);
        const Word t1 = h + sum1 + choice + RoundConstants[t] + w[t];
        const Word sum0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const Word majority = (a & b) ^ (a & c) ^ (b & c);
        // Each variable is handed on before it is overwritten, so the order matters: e needs the
        // old d, and a comes last because b needs the old a.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + sum0 + majority;
    }
    const State worked = {a, b, c, d, e, f, g, h};
    // The state has kept its incoming value during the rounds because they worked on copies; this
    // sum needs it.
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] += worked[i];
    }
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    State state = InitialState;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // 130 bytes give whole = 128 and rest = 2; empty input gives 0 for both, and a single block of
    // padding is hashed.
    const std::size_t whole = bytes.size() / BlockBytes * BlockBytes;
    for (std::size_t at = 0; at < whole; at += BlockBytes) {
        Compress(state, data + at);
    }
    // The rest, the bit 1, zeros, and the message length in bits (64-bit big-endian) fill one
    // block, or two when fewer than 9 bytes are left after the rest.
    std::array<unsigned char, 2 * BlockBytes> tail{};
    const std::size_t rest = bytes.size() - whole;
    for (std::size_t i = 0; i < rest; ++i) {
        tail[i] = data[whole + i];
    }
    tail[rest] = 0x80;
    // A rest of 55 makes 64 bytes and fits one block; 56 makes 65 and takes two.
    const std::size_t tailBytes = rest + 9 <= BlockBytes ? BlockBytes : 2 * BlockBytes;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (std::size_t i = 0; i < 8; ++i) {
        // The lowest byte goes last: a message of 3 bytes has 24 bits, so the final byte is 0x18.
        tail[tailBytes - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    for (std::size_t at = 0; at < tailBytes; at += BlockBytes) {
        Compress(state, tail.data() + at);
    }
    constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const Word word : state) {
        // Runs from the top four bits down, so each word gives eight digits, leading zeros
        // included.
        for (int shift = 28; shift >= 0; shift -= 4) {
            hex.push_back(digits[(word >> shift) & 0xF]);
        }
    }
    return hex;
}

} // namespace support
