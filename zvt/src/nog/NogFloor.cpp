/*
 * Turns a packet's floor values into an amplitude curve. The constructor picks the tables for the
 * block size and derives each point's neighbours and the left-to-right order; read() then takes
 * the coded values from the bit stream, and render() converts them to heights and draws lines
 * between the points that matter. Points are handled in coding order until the drawing, which goes
 * by position. After construction the floor's own members are only read, so one object serves
 * block after block.
 */
#include "nog/NogFloor.h"

#include "nog/NogBitReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace zvt {

namespace {

constexpr std::size_t kCurveEntries = 256;

// Amplitude of each curve entry: 7 decades over 256 steps of about 0.55 dB, the top entry 1.0.
const std::array<float, kCurveEntries>& curveAmplitudes()
{
    static const std::array<float, kCurveEntries> table = [] {
        constexpr double kDecades = 7.0;
        std::array<float, kCurveEntries> values{};
        for (std::size_t i = 0; i < kCurveEntries; ++i) {
            const double step = static_cast<double>(i) - static_cast<double>(kCurveEntries - 1);
            values[i] = static_cast<float>(std::pow(10.0, kDecades * step / kCurveEntries));
        }
        return values;
    }();
    return table;
}

// Height at x on the line between two points. The division works on the magnitude, so falling
// lines round toward y0 just as rising ones do: from (0, 10) to (4, 5), x = 1 gives 10 - 5 / 4 =
// 9.
int linePoint(int x0, int y0, int x1, int y1, int x)
{
    const int dy = y1 - y0;
    const int offset = std::abs(dy) * (x - x0) / (x1 - x0);
    return dy < 0 ? y0 - offset : y0 + offset;
}

// Integer line from (x0, y0) up to but not including x1, mapped through the amplitude table.
void drawLine(int x0, int y0, int x1, int y1, std::span<float> curve)
{
    const auto& amplitudes = curveAmplitudes();
    const int dy = y1 - y0;
    const int run = x1 - x0;
    // Splits the slope into a whole step and a remainder collected in `error`, so no division is
    // needed per sample. From 20 to 15 over a run of 3, base is -1, step -2 and rise 2, which
    // draws 20, 19, 17, the same heights linePoint() gives.
    const int base = dy / run;
    const int step = dy < 0 ? base - 1 : base + 1;
    const int rise = std::abs(dy) - std::abs(base) * run;
    int y = y0;
    int error = 0;
    curve[static_cast<std::size_t>(x0)] = amplitudes[static_cast<std::size_t>(y)];
    for (int x = x0 + 1; x < x1; ++x) {
        error += rise;
        if (error >= run) {
            error -= run;
            y += step;
        } else {
            y += base;
        }
        curve[static_cast<std::size_t>(x)] = amplitudes[static_cast<std::size_t>(y)];
    }
}

}  // namespace

NogFloor::NogFloor(NogBlockSize size, std::span<const NogCodebook> books)
    : x_(size == NogBlockSize::Long ? std::span<const std::uint16_t>(nogformat::kLongFloorX)
                                    : std::span<const std::uint16_t>(nogformat::kShortFloorX)),
      partitions_(size == NogBlockSize::Long ? std::span<const std::uint8_t>(nogformat::kLongFloorPartitions)
                                             : std::span<const std::uint8_t>(nogformat::kShortFloorPartitions)),
      classes_(size == NogBlockSize::Long ? std::span<const nogformat::FloorClass>(nogformat::kLongFloorClasses)
                                          : std::span<const nogformat::FloorClass>(nogformat::kShortFloorClasses)),
      books_(books)
{
    // Finds the closest positions on either side among the points coded earlier, since only their
    // heights are known when point i is predicted. Points 0 and 1 are the two ends, so the
    // starting guesses always enclose x_[i]. In the short table, point 5 (x = 4) gets points 3 (x
    // = 2) and 2 (x = 7).
    for (std::size_t i = 2; i < x_.size(); ++i) {
        std::size_t low = 0;
        std::size_t high = 1;
        for (std::size_t j = 0; j < i; ++j) {
            if (x_[j] < x_[i] && x_[j] > x_[low])
                low = j;
            if (x_[j] > x_[i] && x_[j] < x_[high])
                high = j;
        }
        lowNeighbour_[i] = static_cast<std::uint8_t>(low);
        highNeighbour_[i] = static_cast<std::uint8_t>(high);
    }
    std::iota(byPosition_.begin(), byPosition_.begin() + static_cast<std::ptrdiff_t>(x_.size()), std::uint8_t{0});
    std::sort(byPosition_.begin(), byPosition_.begin() + static_cast<std::ptrdiff_t>(x_.size()),
              [this](std::uint8_t a, std::uint8_t b) { return x_[a] < x_[b]; });
}

const nogformat::FloorClass& NogFloor::partitionClass(std::size_t partition) const
{
    return classes_[partitions_[partition]];
}

NogFloorValues NogFloor::read(NogBitReader& reader) const
{
    NogFloorValues values{};
    if (reader.read(1) != 1)
        return values;
    values[0] = static_cast<int>(reader.read(nogformat::kFloorEndpointBits));
    values[1] = static_cast<int>(reader.read(nogformat::kFloorEndpointBits));
    std::size_t point = 2;
    for (const std::uint8_t classIndex : partitions_) {
        const nogformat::FloorClass& floorClass = classes_[classIndex];
        const unsigned subclassMask = (1U << floorClass.subclassBits) - 1;
        // The master value packs one subclass number per dimension, lowest bits first: with 2
        // subclass bits, 27 selects subclasses 3, 2, 1. Without a master book no bits are read and
        // the choice stays 0.
        std::uint32_t choice = floorClass.masterBook >= 0 ? book(floorClass.masterBook).decode(reader) : 0;
        for (unsigned j = 0; j < floorClass.dimension; ++j) {
            const int bookIndex = floorClass.subclassBooks[choice & subclassMask];
            choice >>= floorClass.subclassBits;
            values[point++] = bookIndex >= 0 ? static_cast<int>(book(bookIndex).decode(reader)) : 0;
        }
    }
    return values;
}

int NogFloor::predict(std::size_t point, const NogFloorValues& heights) const
{
    const std::size_t low = lowNeighbour_[point];
    const std::size_t high = highNeighbour_[point];
    return linePoint(x_[low], heights[low], x_[high], heights[high], x_[point]);
}

// Small codes alternate around the prediction, odd below and even above, until the nearer limit is
// reached; larger codes continue on the roomier side. For a prediction of 10, 3 gives 8, 4 gives
// 12, 19 gives 0 and 20 gives 20. For 50, 27 gives 36 and 28 gives 35.
int NogFloor::height(int coded, int predicted)
{
    const int highRoom = nogformat::kFloorRange - predicted;
    const int lowRoom = predicted;
    const int room = 2 * std::min(highRoom, lowRoom);
    if (coded >= room)
        return highRoom > lowRoom ? coded - lowRoom + predicted : predicted - coded + highRoom - 1;
    return coded % 2 == 1 ? predicted - (coded + 1) / 2 : predicted + coded / 2;
}

void NogFloor::render(const NogFloorValues& coded, std::span<float> curve) const
{
    NogFloorValues heights{};
    std::array<bool, nogformat::kMaxFloorPoints> drawn{};
    heights[0] = coded[0];
    heights[1] = coded[1];
    drawn[0] = true;
    drawn[1] = true;
    for (std::size_t i = 2; i < x_.size(); ++i) {
        const int predicted = predict(i, heights);
        // A zero leaves the point on its neighbours' line. Its height is still stored, because
        // later points may be predicted from it.
        if (coded[i] == 0) {
            heights[i] = predicted;
            continue;
        }
        // A corrected point bends the curve, so both neighbours must become line ends, even those
        // that were coded as 0.
        drawn[lowNeighbour_[i]] = true;
        drawn[highNeighbour_[i]] = true;
        drawn[i] = true;
        heights[i] = height(coded[i], predicted);
    }
    // The point at the half length is always drawn, so the lines reach the curve's end.
    int fromX = 0;
    // Scaling happens only here, after all predictions: they work in 0..63, and 63 * 4 = 252 still
    // lies inside the 256-entry table.
    int fromY = heights[0] * nogformat::kFloorMultiplier;
    // Going by position makes each toX larger than fromX, which drawLine() needs for its division.
    // Each line leaves out its end, which the next line draws as its start.
    for (std::size_t k = 1; k < x_.size(); ++k) {
        const std::size_t point = byPosition_[k];
        if (!drawn[point])
            continue;
        const int toX = x_[point];
        const int toY = heights[point] * nogformat::kFloorMultiplier;
        drawLine(fromX, fromY, toX, toY, curve);
        fromX = toX;
        fromY = toY;
    }
}

}  // namespace zvt
