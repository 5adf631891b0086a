// Fixed layout of NOG files and of the setup built into every decoder: block sizes, floor
// partitions and positions, residue geometry. The code words of the books are in NogCodebookTables.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zvt {

enum class NogChannels : std::uint8_t { Mono = 1, Stereo = 2 };

enum class NogBlockSize : std::uint8_t { Short, Long };

namespace nogformat {

inline constexpr std::array<std::uint8_t, 4> kMonoMagic{'N', 'O', 'G', '1'};
inline constexpr std::array<std::uint8_t, 4> kStereoMagic{'N', 'O', 'G', '2'};
inline constexpr std::size_t kMagicSize = 4;
inline constexpr std::size_t kHeaderSize = 8;  // magic, then the frame count
inline constexpr std::size_t kMaxPacketSize = 1024;
inline constexpr std::uint32_t kSampleRate = 44100;
inline constexpr std::uint32_t kFloatSampleCode = 4;  // 32-bit floats in the 16-bit sample scale

inline constexpr std::size_t kShortBlock = 256;
inline constexpr std::size_t kLongBlock = 2048;
inline constexpr std::size_t kMaxChannels = 2;

constexpr std::size_t blockLength(NogBlockSize size)
{
    return size == NogBlockSize::Long ? kLongBlock : kShortBlock;
}

// Floor type 1 with multiplier 4: Y values span 0..63 and step the curve in units of four table entries.
inline constexpr int kFloorMultiplier = 4;
inline constexpr int kFloorRange = 64;
inline constexpr unsigned kFloorEndpointBits = 6;
inline constexpr std::size_t kMaxFloorPoints = 33;
inline constexpr std::size_t kMaxFloorSubclasses = 4;

struct FloorClass {
    std::uint8_t dimension;
    std::uint8_t subclassBits;
    std::int8_t masterBook;  // -1: no master book, subclass 0 throughout
    std::array<std::int8_t, kMaxFloorSubclasses> subclassBooks;  // -1: no book, the value is 0
};

inline constexpr std::array<FloorClass, 3> kShortFloorClasses{{
    {1, 0, -1, {2, -1, -1, -1}},
    {3, 2, 0, {-1, 3, 4, 5}},
    {3, 2, 1, {-1, 6, 7, 8}},
}};
inline constexpr std::array<FloorClass, 4> kLongFloorClasses{{
    {3, 1, 9, {13, 14, -1, -1}},
    {4, 1, 10, {15, 16, -1, -1}},
    {3, 2, 11, {-1, 17, 18, 19}},
    {3, 2, 12, {-1, 20, 21, 22}},
}};
inline constexpr std::array<std::uint8_t, 3> kShortFloorPartitions{0, 1, 2};
inline constexpr std::array<std::uint8_t, 10> kLongFloorPartitions{0, 1, 2, 2, 2, 2, 2, 3, 3, 3};

// Positions of the floor points in coding order; the second one is always the block's half length.
inline constexpr std::array<std::uint16_t, 9> kShortFloorX{0, 128, 7, 2, 1, 4, 23, 13, 45};
inline constexpr std::array<std::uint16_t, 33> kLongFloorX{
    0,  1024, 88, 31, 243, 14, 54, 143, 460, 6,   3,   10,  22,  18,  26,  41,  36,
    47, 69,   61, 78, 112, 99, 126, 185, 162, 211, 329, 282, 387, 672, 553, 825};

inline constexpr std::size_t kFloorBookCount = 23;
inline constexpr unsigned kResiduePasses = 3;

enum class ResidueLayout : std::uint8_t {
    Strided,      // one channel: a vector of dimension d fills its partition with stride size / d
    Interleaved,  // two channels interleaved, each vector filling the next values
};

struct ResidueGeometry {
    std::uint16_t partitionSize;
    std::uint16_t codedEnd;  // coded values, counted in the (interleaved) residue vector
    std::uint8_t partitionsPerWord;
};

struct ChannelSetup {
    ResidueLayout layout;
    std::uint8_t classes;
    std::span<const std::uint8_t> cascade;  // bit p: the class is coded in pass p, with book class + p
    ResidueGeometry shortResidue;
    ResidueGeometry longResidue;
};

inline constexpr std::array<std::uint8_t, 7> kMonoCascade{0, 1, 1, 1, 1, 1, 7};
inline constexpr std::array<std::uint8_t, 10> kStereoCascade{0, 1, 1, 1, 1, 1, 1, 1, 1, 7};

inline constexpr ChannelSetup kMonoSetup{ResidueLayout::Strided, 7, kMonoCascade, {12, 96, 2}, {32, 704, 2}};
inline constexpr ChannelSetup kStereoSetup{
    ResidueLayout::Interleaved, 10, kStereoCascade, {12, 180, 3}, {32, 1408, 2}};

constexpr const ChannelSetup& channelSetup(NogChannels channels)
{
    return channels == NogChannels::Stereo ? kStereoSetup : kMonoSetup;
}

}  // namespace nogformat
}  // namespace zvt
