#pragma once

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

namespace zvt {

// In-place radix-2 complex FFT (forward, e^-2pi i jk/n) of one power-of-two size.
class NogFft {
public:
    explicit NogFft(std::size_t size);

    void transform(std::span<std::complex<float>> data) const;

private:
    std::vector<std::complex<float>> twiddles_;
    std::vector<std::size_t> reversed_;
};

}  // namespace zvt
