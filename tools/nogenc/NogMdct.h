#pragma once

#include "nog/NogDct4.h"

#include <cstddef>
#include <span>
#include <vector>

namespace zvt {

// Forward MDCT matching the decoder's inverse: X[k] = 4/N sum over n of x[n] cos(2 pi / N (n + 1/2 + N/4)(k + 1/2)),
// so that windowed blocks overlapped and added give the signal back.
class NogMdct {
public:
    explicit NogMdct(std::size_t blockLength);

    void transform(std::span<const float> samples, std::span<float> coefficients);

private:
    NogDct4 dct_;
    std::vector<float> folded_;
};

}  // namespace zvt
