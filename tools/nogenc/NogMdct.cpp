#include "NogMdct.h"

namespace zvt {

NogMdct::NogMdct(std::size_t blockLength) : dct_(blockLength / 2), folded_(blockLength / 2) {}

// The block folds into half its length (the mirror of the decoder's unfolding), then one DCT-IV.
void NogMdct::transform(std::span<const float> samples, std::span<float> coefficients)
{
    const std::size_t m = folded_.size();
    const std::size_t quarter = m / 2;
    for (std::size_t j = 0; j < m; ++j) {
        const float outer = j >= quarter ? samples[j - quarter] : -samples[j + m + quarter];
        folded_[j] = outer - samples[m + quarter - 1 - j];
    }
    dct_.transform(folded_, coefficients);
    const float scale = 2.0F / static_cast<float>(m);
    for (std::size_t k = 0; k < m; ++k)
        coefficients[k] *= scale;
}

}  // namespace zvt
