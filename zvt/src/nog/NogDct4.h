#pragma once

#include "nog/NogFft.h"

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace zvt {

// DCT-IV, out[n] = sum over k of in[k] cos(pi/M (n + 1/2)(k + 1/2)), through an FFT of size M/2.
// It is the core of both directions of the lapped transform.
class NogDct4 {
public:
    explicit NogDct4(std::size_t size);

    std::size_t size() const { return 2 * before_.size(); }
    // `in` and `out` hold size() values each and may not overlap.
    void transform(std::span<const float> in, std::span<float> out);

private:
    NogFft fft_;
    std::vector<std::complex<float>> before_;
    std::vector<std::complex<float>> after_;
    std::vector<std::complex<float>> work_;
};

}  // namespace zvt
