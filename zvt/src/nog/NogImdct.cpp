#include "nog/NogImdct.h"

namespace zvt {

NogImdct::NogImdct(std::size_t blockLength) : dct_(blockLength / 2), folded_(blockLength / 2) {}

// The block is the DCT-IV of the coefficients unfolded: its first quarter is the DCT's second
// half, its middle half the whole DCT mirrored and negated, its last quarter the first half negated.
void NogImdct::transform(std::span<const float> coefficients, std::span<float> samples)
{
    const std::size_t m = folded_.size();
    const std::size_t quarter = m / 2;
    dct_.transform(coefficients, folded_);
    for (std::size_t n = 0; n < quarter; ++n)
        samples[n] = folded_[n + quarter];
    for (std::size_t n = quarter; n < m + quarter; ++n)
        samples[n] = -folded_[m + quarter - 1 - n];
    for (std::size_t n = m + quarter; n < 2 * m; ++n)
        samples[n] = -folded_[n - m - quarter];
}

}  // namespace zvt
