/*
 * Folds byte strings, eight bytes at a time, into two chained 64-bit words.
 */
#include "cooker/core/digest.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

namespace Cooker {
namespace {

/// Spreads every bit over the whole word, and loses none.
std::uint64_t Scramble(std::uint64_t word) {
    word += 0x9e3779b97f4a7c15;
    word = (word ^ word >> 30) * 0xbf58476d1ce4e5b9;
    word = (word ^ word >> 27) * 0x94d049bb133111eb;
    return word ^ word >> 31;
}

}  // namespace

Digest& Digest::Add(std::string_view bytes) {
    // The length goes in first, so that "ab", "c" differs from "a", "bc", and the zeros that pad
    // the last word cannot pass for data.
    Absorb(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        Absorb(word);
    }
    return *this;
}

std::string Digest::Hex() const { return fmt::format("{:016x}{:016x}", high, low); }

void Digest::Absorb(std::uint64_t word) {
    // Each word is mixed with all before it, so order counts.
    low = Scramble(low ^ word);
    high = Scramble(high + low);
}

}  // namespace Cooker
