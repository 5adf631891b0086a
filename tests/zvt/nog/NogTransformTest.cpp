/*
 * Checks the inverse transform in two ways, for both block sizes. Its output must match a direct
 * evaluation of the cosine sum, and together with the forward transform and the window it must
 * rebuild a signal from overlapping blocks. The random inputs have fixed seeds, so a failure can
 * be repeated.
 */
#include "NogMdct.h"
#include "nog/NogImdct.h"
#include "nog/NogWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

using zvt::NogBlockSize;

// Evaluates the sum term by term in double precision, in time quadratic in the block size: 128
// coefficients give 256 samples. No scale factor is applied, so the fast transform must not apply
// one either.
std::vector<float> slowImdct(const std::vector<float>& coefficients)
{
    const std::size_t n = 2 * coefficients.size();
    std::vector<float> samples(n);
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (std::size_t k = 0; k < coefficients.size(); ++k)
            sum += coefficients[k] * std::cos(2.0 * std::numbers::pi / static_cast<double>(n) *
                                              (static_cast<double>(i) + 0.5 + static_cast<double>(n) / 4.0) *
                                              (static_cast<double>(k) + 0.5));
        samples[i] = static_cast<float>(sum);
    }
    return samples;
}

// The parameter is the block size n in samples; a block has n / 2 coefficients.
class NogImdctTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(NogImdctTest, MatchesTheDefiningSum)
{
    const std::size_t n = GetParam();
    std::mt19937 random(n);
    std::uniform_real_distribution<float> uniform(-1.0F, 1.0F);
    std::vector<float> coefficients(n / 2);
    for (float& c : coefficients)
        c = uniform(random);
    std::vector<float> fast(n);
    zvt::NogImdct(n).transform(coefficients, fast);
    const std::vector<float> slow = slowImdct(coefficients);
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_NEAR(fast[i], slow[i], 1e-3) << "sample " << i;
}

TEST_P(NogImdctTest, ForwardTransformIsItsInverseOnWindowedOverlaps)
{
    // Two blocks of the same size, each windowed on analysis and synthesis, overlapped by half.
    const std::size_t n = GetParam();
    // Any size other than 256 counts as Long, so a further size in the suite below would need its
    // own case here.
    const NogBlockSize size = n == 256 ? NogBlockSize::Short : NogBlockSize::Long;
    const zvt::NogWindow& window = zvt::NogWindow::of({size, size, size});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-30000.0F, 30000.0F);
    std::vector<float> signal(n + n / 2);
    for (float& s : signal)
        s = uniform(random);
    zvt::NogMdct mdct(n);
    zvt::NogImdct imdct(n);
    std::vector<float> output(signal.size(), 0.0F);
    // For n = 256 the signal has 384 samples and the blocks cover 0 to 255 and 128 to 383.
    for (std::size_t start : {std::size_t{0}, n / 2}) {
        std::vector<float> block(n);
        // The signal is scaled down before the transform; for the output to match, the two
        // windowings and the two transforms together must bring the factor 32767 * 32767 back.
        for (std::size_t i = 0; i < n; ++i)
            block[i] = signal[start + i] * window.values()[i] / (32767.0F * 32767.0F);
        std::vector<float> coefficients(n / 2);
        mdct.transform(block, coefficients);
        imdct.transform(coefficients, block);
        for (std::size_t i = 0; i < n; ++i)
            output[start + i] += block[i] * window.values()[i];
    }
    // Only the middle half is covered by both blocks. There the time-domain aliasing of one
    // cancels that of the other, while the outer halves keep theirs and cannot be compared. The
    // tolerance of 8 is about 0.03 percent of the largest input.
    for (std::size_t i = n / 2; i < n; ++i)
        ASSERT_NEAR(output[i], signal[i], 8.0) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(BlockSizes, NogImdctTest, ::testing::Values(std::size_t{256}, std::size_t{2048}));

}  // namespace
