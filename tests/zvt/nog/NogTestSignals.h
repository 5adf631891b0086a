// Test signals and measurements shared by the NOG tests.
#pragma once

#include "nog/NogDecoder.h"
#include "nog/NogFormat.h"

#include <cstdint>
#include <span>
#include <vector>

namespace nogtest {

inline constexpr double kRate = 44100.0;

// Interleaved 16-bit signals; `channels` copies of one signal unless said otherwise.
std::vector<std::int16_t> sineSweep(std::size_t frames, double fromHz, double toHz, double amplitude);
std::vector<std::int16_t> lowPassNoise(std::size_t frames, std::uint32_t seed, double amplitude);
std::vector<std::int16_t> click(std::size_t frames, std::size_t at, double amplitude);
std::vector<std::int16_t> interleave(std::span<const std::int16_t> left, std::span<const std::int16_t> right);
std::vector<float> channel(std::span<const float> interleaved, std::size_t channels, std::size_t index);
std::vector<std::int16_t> channel(std::span<const std::int16_t> interleaved, std::size_t channels, std::size_t index);

// Signal-to-noise ratio in dB of `decoded` against `original` over their common length.
double snrDb(std::span<const std::int16_t> original, std::span<const float> decoded);

std::vector<std::uint8_t> encode(zvt::NogChannels channels, std::span<const std::int16_t> samples, int quality = 5);
struct Packet {
    std::size_t offset;  // of its length byte
    std::size_t prefix;  // bytes of the length
    std::size_t size;
};
// The packets of a well-formed NOG file.
std::vector<Packet> packetsOf(std::span<const std::uint8_t> file);

// A decoder over `file`, which must outlive it.
std::unique_ptr<zvt::NogDecoder> open(std::span<const std::uint8_t> file);
// Every sample the decoder delivers, asking for `request` frames at a time.
std::vector<float> decodeAll(zvt::NogDecoder& decoder, std::size_t request = 2304);
std::vector<float> decodeAll(std::span<const std::uint8_t> file, std::size_t request = 2304);

}  // namespace nogtest
