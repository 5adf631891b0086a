#pragma once

#include "nog/NogDct4.h"

#include <cstddef>
#include <span>
#include <vector>

namespace zvt {

// Inverse MDCT of a block of N samples from N/2 coefficients, unscaled:
// y[n] = sum over k of X[k] cos(2 pi / N (n + 1/2 + N/4)(k + 1/2)).
class NogImdct {
public:
    explicit NogImdct(std::size_t blockLength);

    void transform(std::span<const float> coefficients, std::span<float> samples);

private:
    NogDct4 dct_;
    std::vector<float> folded_;
};

}  // namespace zvt
