/*
 * Turns a channel's spectrum into floor heights and writes them as codebook entries. Data runs
 * from targets(), which derives a height per point from band level, masking and peaks, through
 * fit(), which raises heights until the coefficients can be quantized, to write(), which emits the
 * coded values. Heights are kept in the floor's own point order, because prediction depends on it,
 * while sorted_ gives the order by position for walking the spectrum. The encoder keeps a
 * reference to its floor, which must outlive it.
 */
#include "NogFloorEncoder.h"

#include "NogBitWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zvt {

namespace {

constexpr int kTopHeight = nogformat::kFloorRange - 1;
constexpr double kEntriesPerDecade = 256.0 / 7.0;  // curve table: 256 entries span 7 decades
constexpr double kTopEntry = 255.0;
constexpr double kQuietNoise = 0.5;       // noise (16-bit steps, RMS) at the lowest floor used
constexpr double kFullScale = 32767.0;
constexpr double kUniformNoiseDivisor = 24.0;  // time-domain noise power is M step^2 / 24
constexpr double kDecibelsPerBel = 10.0;
constexpr double kDecibelsPerAmplitude = 20.0;
constexpr double kTinyEnergy = 1e-30;
constexpr double kNyquistHz = 22050.0;
constexpr double kFlatnessCoefficients = 4.0;
constexpr double kTonalFlatnessDb = 30.0;  // flatness at which a band counts as a pure tone

// Critical-band rate of a frequency.
double barkOf(double hz)
{
    constexpr double kLowScale = 0.00076;
    constexpr double kHighCorner = 7500.0;
    return 13.0 * std::atan(kLowScale * hz) + 3.5 * std::atan((hz / kHighCorner) * (hz / kHighCorner));
}

// Inverts the curve table: amplitude 1.0 falls on entry 255 and 0.1 about 36.6 entries lower,
// before the division into height units. The amplitude must be positive, which targets() ensures
// by passing at least quietStep.
double heightOf(double amplitude)
{
    return (kEntriesPerDecade * std::log10(amplitude) + kTopEntry) / nogformat::kFloorMultiplier;
}

// The cast drops any fraction, so callers round first, in the direction they need.
int clampHeight(double height)
{
    return static_cast<int>(std::clamp(height, 0.0, static_cast<double>(kTopHeight)));
}

unsigned codeLength(const NogCodebook& book, int value)
{
    return book.codeLength(static_cast<std::uint32_t>(value));
}

}  // namespace

NogFloorEncoder::NogFloorEncoder(const NogFloor& floor) : floor_(floor)
{
    const std::span<const std::uint16_t> x = floor.positions();
    // With positions 0, 128, 64 this becomes 0, 2, 1. Slots past pointCount() stay 0 and take no
    // part in the sort.
    for (std::size_t i = 0; i < floor.pointCount(); ++i)
        sorted_[i] = i;
    std::sort(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(floor.pointCount()),
              [&x](std::size_t a, std::size_t b) { return x[a] < x[b]; });
}

NogFloorValues NogFloorEncoder::targets(std::span<const float> coefficients, const NogTuning& tuning) const
{
    const std::span<const std::uint16_t> x = floor_.positions();
    const std::size_t points = floor_.pointCount();
    const std::size_t half = coefficients.size();
    // Below this step a finer floor gains nothing audible by the chosen noise limit. For half =
    // 1024 it is 0.5 / (32767 * sqrt(1024 / 24)), about 2.3e-6, which lies near entry 49 of the
    // curve table.
    const double quietStep = kQuietNoise / (kFullScale * std::sqrt(static_cast<double>(half) / kUniformNoiseDivisor));

    // Per point (by position): its band's level in dB, and the largest coefficient between its neighbours.
    std::array<double, nogformat::kMaxFloorPoints> levelDb{};
    std::array<double, nogformat::kMaxFloorPoints> peak{};
    std::array<double, nogformat::kMaxFloorPoints> bark{};
    std::array<double, nogformat::kMaxFloorPoints> noisiness{};
    for (std::size_t k = 0; k < points; ++k) {
        const std::size_t at = x[sorted_[k]];
        const std::size_t before = k == 0 ? at : x[sorted_[k - 1]];
        const std::size_t after = k + 1 == points ? half : x[sorted_[k + 1]];
        // The level is measured between the midpoints to both neighbours, but the peak over the
        // full span, since the curve is shaped by this point all the way to them. Neighbours at 10
        // and 40 around a point at 20 give a level band of 15 to 29 and a peak range of 10 to 40.
        // The band holds at least one position, so count is not zero.
        const std::size_t from = (before + at) / 2;
        const std::size_t to = std::max((at + after) / 2, from + 1);
        double energy = 0.0;
        double logSum = 0.0;
        for (std::size_t i = from; i < std::min(to, half); ++i) {
            const double power = static_cast<double>(coefficients[i]) * coefficients[i];
            energy += power;
            logSum += std::log10(std::max(power, kTinyEnergy));
        }
        const auto count = static_cast<double>(to - from);
        levelDb[k] = kDecibelsPerBel * std::log10(std::max(energy / count, kTinyEnergy));
        // Spectral flatness (geometric over arithmetic mean) tells noise from tones; too few
        // coefficients cannot show it and count as tonal.
        const double flatnessDb = kDecibelsPerBel * logSum / count - levelDb[k];
        // A flatness of 0 dB gives noisiness 1, -15 dB gives 0.5, and -30 dB or less gives 0.
        noisiness[k] = count < kFlatnessCoefficients ? 0.0 : std::clamp(1.0 + flatnessDb / kTonalFlatnessDb, 0.0, 1.0);
        for (std::size_t i = before; i < std::min(after + 1, half); ++i)
            peak[k] = std::max(peak[k], static_cast<double>(std::abs(coefficients[i])));
        bark[k] = barkOf(static_cast<double>(at) / static_cast<double>(half) * kNyquistHz);
    }

    NogFloorValues heights{};
    for (std::size_t k = 0; k < points; ++k) {
        double maskedDb = levelDb[k];
        for (std::size_t j = 0; j < points; ++j) {
            // A positive distance means point j lies below point k, and masking reaches upwards
            // with the gentler slope. With slopes of 12 and 25, a band at -20 dB masks up to -32
            // dB one Bark above it and -45 dB one Bark below. The strongest masker wins;
            // contributions are not summed.
            const double distance = bark[k] - bark[j];
            const double slope = distance > 0.0 ? tuning.maskingSlopeUpDb : tuning.maskingSlopeDownDb;
            maskedDb = std::max(maskedDb, levelDb[j] - slope * std::abs(distance));
        }
        // Noisy bands tolerate a coarser step. At 25 dB with 12 dB of relief, a band masked at -40
        // dB gets a step of -65 dB if tonal and -53 dB if pure noise.
        const double snrDb = tuning.bandSnrDb - tuning.noiseReliefDb * noisiness[k];
        const double bandStep = std::pow(10.0, (maskedDb - snrDb) / kDecibelsPerAmplitude);
        // The band step may round either way, but the peak bound rounds up, because a lower height
        // would let the peak exceed peakSteps. The larger height wins, and clamping comes last.
        const double height = std::max(std::round(heightOf(std::max(bandStep, quietStep))),
                                       std::ceil(heightOf(std::max(peak[k] / tuning.peakSteps, quietStep))));
        heights[sorted_[k]] = clampHeight(height);
    }
    return heights;
}

NogFloorValues NogFloorEncoder::code(const NogFloorValues& targets) const
{
    NogFloorValues heights{};
    NogFloorValues coded{};
    for (std::size_t i = 0; i < floor_.pointCount(); ++i) {
        const int wanted = targets[i];
        // Later points are predicted from these heights, so the wanted height is stored here, not
        // its coded value.
        heights[i] = wanted;
        if (i < 2) {
            coded[i] = wanted;
            continue;
        }
        const int predicted = floor_.predict(i, heights);
        // The coded value stays 0 when the prediction already matches.
        if (wanted == predicted)
            continue;
        // Searching through NogFloor::height keeps the coding tied to the mapping used for
        // reading, with no separate inverse to maintain.
        for (int value = 1; value <= kTopHeight; ++value) {
            if (NogFloor::height(value, predicted) == wanted) {
                coded[i] = value;
                break;
            }
        }
    }
    return coded;
}

NogFloorValues NogFloorEncoder::fit(NogFloorValues targets, int raise, std::span<const float> coefficients,
                                    std::size_t codedEnd, int largest, std::span<float> curve) const
{
    const std::span<const std::uint16_t> x = floor_.positions();
    const std::size_t points = floor_.pointCount();
    // targets is a copy, so the caller can retry with another raise from the same start. Just the
    // top is capped here, so raise should not be negative.
    for (std::size_t i = 0; i < points; ++i)
        targets[i] = std::min(targets[i] + raise, kTopHeight);
    // With largest = 127, a coefficient below 127.5 steps still rounds to at most 127.
    const double limit = largest + 0.5;
    // Each further pass lifts at least one point by one, and no point passes kTopHeight, so the
    // loop ends. The curve is rendered before the test, so on return it belongs to the returned
    // values.
    for (;;) {
        const NogFloorValues coded = code(targets);
        floor_.render(coded, curve);
        std::array<bool, nogformat::kMaxFloorPoints> lift{};
        bool lifted = false;
        std::size_t below = 0;  // position rank of the last point at or before the coefficient
        for (std::size_t i = 0; i < codedEnd; ++i) {
            while (below + 1 < points && x[sorted_[below + 1]] <= i)
                ++below;
            if (std::abs(coefficients[i]) < limit * curve[i])
                continue;
            // Both points around the coefficient shape the curve there. The lift flags limit a
            // point to one step per pass, however many coefficients ask for it.
            for (const std::size_t point : {sorted_[below], sorted_[std::min(below + 1, points - 1)]}) {
                if (targets[point] < kTopHeight && !lift[point]) {
                    lift[point] = true;
                    lifted = true;
                }
            }
        }
        if (!lifted)
            return coded;
        for (std::size_t i = 0; i < points; ++i)
            targets[i] += lift[i] ? 1 : 0;
    }
}

// The subclass choice (the master book's entry) that codes a partition's values in the fewest bits.
unsigned NogFloorEncoder::cheapestChoice(std::size_t partition, const NogFloorValues& coded, std::size_t first) const
{
    const nogformat::FloorClass& floorClass = floor_.partitionClass(partition);
    const NogCodebook& master = floor_.book(floorClass.masterBook);
    // A choice packs one subclass number per value, the first in the lowest bits: with 2 subclass
    // bits, choice 9 (binary 1001) puts the first value in subclass 1 and the second in subclass
    // 2.
    const unsigned mask = (1U << floorClass.subclassBits) - 1;
    unsigned best = 0;
    unsigned bestBits = std::numeric_limits<unsigned>::max();
    for (std::uint32_t choice = 0; choice < master.entries(); ++choice) {
        unsigned bits = master.codeLength(choice);
        for (unsigned j = 0; j < floorClass.dimension && bits < bestBits; ++j) {
            const int bookIndex = floorClass.subclassBooks[(choice >> (j * floorClass.subclassBits)) & mask];
            const int value = coded[first + j];
            // A subclass without a book can carry nothing but 0. The maximum marks a choice as
            // unusable and also fails the loop test, so no length is added to it and it cannot
            // overflow.
            if (bookIndex < 0) {
                bits = value == 0 ? bits : std::numeric_limits<unsigned>::max();
            } else if (static_cast<std::uint32_t>(value) >= floor_.book(bookIndex).entries()) {
                bits = std::numeric_limits<unsigned>::max();
            } else {
                bits += codeLength(floor_.book(bookIndex), value);
            }
        }
        if (bits < bestBits) {
            bestBits = bits;
            best = choice;
        }
    }
    return best;
}

void NogFloorEncoder::write(NogBitWriter& writer, const NogFloorValues& coded) const
{
    writer.write(1, 1);
    writer.write(static_cast<std::uint32_t>(coded[0]), nogformat::kFloorEndpointBits);
    writer.write(static_cast<std::uint32_t>(coded[1]), nogformat::kFloorEndpointBits);
    // The first two points went out above as plain endpoint heights, so the partitions start at
    // point 2.
    std::size_t point = 2;
    for (std::size_t partition = 0; partition < floor_.partitions().size(); ++partition) {
        const nogformat::FloorClass& floorClass = floor_.partitionClass(partition);
        unsigned choice = 0;
        if (floorClass.masterBook >= 0) {
            choice = cheapestChoice(partition, coded, point);
            writer.writeCode(floor_.book(floorClass.masterBook), choice);
        }
        const unsigned mask = (1U << floorClass.subclassBits) - 1;
        for (unsigned j = 0; j < floorClass.dimension; ++j, ++point) {
            // Subclass numbers come off the low end, in the order cheapestChoice() assumed.
            // Without a master book choice is 0, so every value uses subclass 0.
            const int bookIndex = floorClass.subclassBooks[choice & mask];
            choice >>= floorClass.subclassBits;
            if (bookIndex >= 0)
                writer.writeCode(floor_.book(bookIndex), static_cast<std::uint32_t>(coded[point]));
        }
    }
}

}  // namespace zvt
