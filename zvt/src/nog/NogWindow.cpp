#include "nog/NogWindow.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zvt {

namespace {

constexpr std::size_t kShortSlope = 128;
constexpr std::size_t kLongSlope = 1024;
constexpr double kHalfPi = 1.5707963705062866;  // pi / 2 in single precision
// Where a long block meets a short neighbour, the flat part runs from the long slope's outer
// end + 985 to + 1476 at exactly full scale, covering the last values of the long slope and the
// first five of the short one.
constexpr std::size_t kMixedFlatFrom = 985;
constexpr std::size_t kMixedFlatTo = 1476;
// Between two short neighbours the five short-slope values next to the flat part count as full.
constexpr std::size_t kFlatShortSlopeValues = 5;

float slopeValue(std::size_t i, std::size_t length)
{
    const double inner = std::sin((static_cast<double>(i) + 0.5) / static_cast<double>(length) * kHalfPi);
    return static_cast<float>(std::trunc(double{NogWindow::kFullScale} * std::sin(kHalfPi * inner * inner)));
}

bool isLong(NogBlockSize size)
{
    return size == NogBlockSize::Long;
}

}  // namespace

NogWindow::NogWindow(NogBlockShape shape)
{
    const std::size_t n = nogformat::blockLength(shape.current);
    const std::size_t half = n / 2;
    const bool longBlock = isLong(shape.current);
    const std::size_t leftSlope = longBlock && isLong(shape.previous) ? kLongSlope : kShortSlope;
    const std::size_t rightSlope = longBlock && isLong(shape.next) ? kLongSlope : kShortSlope;
    leftStart_ = half / 2 - leftSlope / 2;
    leftOverlap_ = leftSlope;
    rightStart_ = half + half / 2 - rightSlope / 2;

    values_.assign(n, 0.0F);
    std::fill(values_.begin() + static_cast<std::ptrdiff_t>(leftStart_ + leftSlope),
              values_.begin() + static_cast<std::ptrdiff_t>(rightStart_), kFullScale);
    for (std::size_t i = 0; i < leftSlope; ++i)
        values_[leftStart_ + i] = slopeValue(i, leftSlope);
    for (std::size_t i = 0; i < rightSlope; ++i)
        values_[rightStart_ + i] = slopeValue(rightSlope - 1 - i, rightSlope);

    if (!longBlock || leftSlope == rightSlope) {
        if (longBlock) {
            // Long block between two short ones.
            std::fill_n(values_.begin() + static_cast<std::ptrdiff_t>(leftStart_ + leftSlope - kFlatShortSlopeValues),
                        kFlatShortSlopeValues, kFullScale);
            std::fill_n(values_.begin() + static_cast<std::ptrdiff_t>(rightStart_), kFlatShortSlopeValues,
                        kFullScale);
        }
        return;
    }
    const auto flatFrom = static_cast<std::ptrdiff_t>(leftSlope == kLongSlope ? kMixedFlatFrom : n - 1 - kMixedFlatTo);
    std::fill_n(values_.begin() + flatFrom, kMixedFlatTo - kMixedFlatFrom + 1, kFullScale);
}

const NogWindow& NogWindow::of(NogBlockShape shape)
{
    static const std::array<NogWindow, 5> windows{
        NogWindow({NogBlockSize::Short, NogBlockSize::Short, NogBlockSize::Short}),
        NogWindow({NogBlockSize::Short, NogBlockSize::Long, NogBlockSize::Short}),
        NogWindow({NogBlockSize::Short, NogBlockSize::Long, NogBlockSize::Long}),
        NogWindow({NogBlockSize::Long, NogBlockSize::Long, NogBlockSize::Short}),
        NogWindow({NogBlockSize::Long, NogBlockSize::Long, NogBlockSize::Long}),
    };
    if (!isLong(shape.current))
        return windows[0];
    return windows[1 + 2 * static_cast<std::size_t>(isLong(shape.previous)) + static_cast<std::size_t>(isLong(shape.next))];
}

}  // namespace zvt
