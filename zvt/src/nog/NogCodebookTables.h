// The code words of every book of the built-in setup, shared by the decoder and the encoder.
//
// A book's entry e is a vector of `dimension` digits in base `base`, the first digit lowest
// (digit k = (e / base^k) mod base). Each digit has a weight that falls by `decayPercent` per rank;
// the weight of an entry is the product of its digits' weights, and the code words are the
// canonical Huffman code of those weights (ties broken by entry number, so the code is fixed).
// Without recorded statistics this models the small values an encoder produces as most likely.
// Residue books map digits to the values in `values`; floor, class and master books use the
// digits themselves. One-channel and two-channel files share the floor code words.
#pragma once

#include "nog/NogFormat.h"

#include <array>
#include <cstdint>
#include <span>

namespace zvt::nogbooks {

enum class DigitRank : std::uint8_t {
    Ordinal,  // digit d has rank d
    Signed,   // the list runs 0, -a, a, -b, b, ...: digit d has rank (d + 1) / 2
};

struct BookSpec {
    std::uint8_t dimension;
    std::uint8_t base;
    std::uint8_t decayPercent;
    DigitRank rank;
    std::span<const std::int16_t> values;  // empty: the digits are the values
};

inline constexpr std::uint32_t kTopDigitWeight = 4096;
inline constexpr unsigned kMaxCodeLength = 32;

template <std::size_t Count>
constexpr std::array<std::int16_t, Count> signedSteps(std::int16_t step)
{
    std::array<std::int16_t, Count> list{};
    for (std::size_t i = 1; i < Count; ++i) {
        const auto magnitude = static_cast<std::int16_t>(step * static_cast<std::int16_t>((i + 1) / 2));
        list[i] = i % 2 == 1 ? static_cast<std::int16_t>(-magnitude) : magnitude;
    }
    return list;
}

inline constexpr auto kUnit = signedSteps<3>(1);        // 0, -1, 1
inline constexpr auto kTwo = signedSteps<5>(1);         // 0 ... +-2
inline constexpr auto kSeven = signedSteps<15>(1);      // 0 ... +-7
inline constexpr auto kTwentyTwo = signedSteps<45>(1);  // 0 ... +-22
inline constexpr auto kThirtyThree = signedSteps<23>(3);  // 0, -3, 3 ... +-33
inline constexpr std::array<std::int16_t, 5> kCoarse{0, -67, 67, -128, 127};

using enum DigitRank;

// Books 0, 1, 9, 10, 11, 12 are master books (one digit per subclass choice); the others hold
// floor values, which are small when the curve is predicted well.
inline constexpr std::array<BookSpec, nogformat::kFloorBookCount> kFloorBooks{{
    {3, 4, 45, Ordinal, {}},   // 0
    {3, 4, 45, Ordinal, {}},   // 1
    {1, 64, 90, Ordinal, {}},  // 2
    {1, 9, 70, Ordinal, {}},   // 3
    {1, 25, 85, Ordinal, {}},  // 4
    {1, 64, 92, Ordinal, {}},  // 5
    {1, 9, 70, Ordinal, {}},   // 6
    {1, 25, 85, Ordinal, {}},  // 7
    {1, 64, 92, Ordinal, {}},  // 8
    {3, 2, 60, Ordinal, {}},   // 9
    {4, 2, 60, Ordinal, {}},   // 10
    {3, 4, 45, Ordinal, {}},   // 11
    {3, 4, 45, Ordinal, {}},   // 12
    {1, 16, 75, Ordinal, {}},  // 13
    {1, 64, 92, Ordinal, {}},  // 14
    {1, 16, 75, Ordinal, {}},  // 15
    {1, 64, 92, Ordinal, {}},  // 16
    {1, 9, 70, Ordinal, {}},   // 17
    {1, 25, 85, Ordinal, {}},  // 18
    {1, 64, 92, Ordinal, {}},  // 19
    {1, 9, 70, Ordinal, {}},   // 20
    {1, 25, 85, Ordinal, {}},  // 21
    {1, 64, 92, Ordinal, {}},  // 22
}};

// One channel: 7 classes; classes 1 and 2 share a lattice but 1 expects sparser vectors.
inline constexpr BookSpec kMonoShortClassBook{2, 7, 65, Ordinal, {}};
inline constexpr std::array<BookSpec, 9> kMonoResidueBooks{{
    {2, 7, 65, Ordinal, {}},         // 0: class book of long blocks
    {4, 3, 25, Signed, kUnit},       // 1
    {4, 3, 65, Signed, kUnit},       // 2
    {4, 5, 55, Signed, kTwo},        // 3
    {2, 15, 78, Signed, kSeven},     // 4
    {2, 45, 90, Signed, kTwentyTwo}, // 5
    {4, 5, 15, Signed, kCoarse},     // 6: first pass of the loudest class
    {2, 23, 88, Signed, kThirtyThree},  // 7: its second pass
    {4, 3, 75, Signed, kUnit},       // 8: its third pass
}};

// Two channels (coupled magnitude and angle interleaved): 10 classes.
inline constexpr BookSpec kStereoShortClassBook{3, 10, 70, Ordinal, {}};
inline constexpr std::array<BookSpec, 12> kStereoResidueBooks{{
    {2, 10, 70, Ordinal, {}},        // 0: class book of long blocks
    {4, 3, 25, Signed, kUnit},       // 1
    {4, 5, 40, Signed, kTwo},        // 2
    {2, 15, 70, Signed, kSeven},     // 3
    {4, 3, 50, Signed, kUnit},       // 4
    {4, 3, 75, Signed, kUnit},       // 5
    {4, 5, 65, Signed, kTwo},        // 6
    {2, 15, 82, Signed, kSeven},     // 7
    {2, 45, 90, Signed, kTwentyTwo}, // 8
    {4, 5, 15, Signed, kCoarse},     // 9: first pass of the loudest class
    {2, 23, 88, Signed, kThirtyThree},  // 10: its second pass
    {4, 3, 75, Signed, kUnit},       // 11: its third pass
}};

}  // namespace zvt::nogbooks
