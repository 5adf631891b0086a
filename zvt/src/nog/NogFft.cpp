/*
 * Evaluates the FFT iteratively with tables prepared in the constructor: transform() reorders the
 * caller's data by bit-reversed index, then merges ever longer sub-transforms in place. It only
 * reads the tables, and the data must hold at least as many values as the size given at
 * construction.
 */
#include "nog/NogFft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace zvt {

NogFft::NogFft(std::size_t size) : twiddles_(size / 2), reversed_(size)
{
    for (std::size_t k = 0; k < twiddles_.size(); ++k) {
        const double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(size);
        twiddles_[k] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }
    unsigned bits = 0;
    while ((std::size_t{1} << bits) < size)
        ++bits;
    // Mirrors the low `bits` bits of the index: for size 8, 3 (011) maps to 6 (110).
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t r = 0;
        for (unsigned b = 0; b < bits; ++b)
            r |= ((i >> b) & 1U) << (bits - 1 - b);
        reversed_[i] = r;
    }
}

void NogFft::transform(std::span<std::complex<float>> data) const
{
    const std::size_t n = reversed_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Both indices of a pair name each other, so swapping at the smaller one only keeps the
        // second visit from undoing the first.
        if (i < reversed_[i])
            std::swap(data[i], data[reversed_[i]]);
    }
    for (std::size_t span = 1; span < n; span *= 2) {
        // A merge to length 2 * span uses every stride-th root: for n = 8 and span = 2, entries 0
        // and 2.
        const std::size_t stride = n / (2 * span);
        for (std::size_t start = 0; start < n; start += 2 * span) {
            for (std::size_t k = 0; k < span; ++k) {
                const std::complex<float> w = twiddles_[k * stride];
                const std::complex<float> a = data[start + k];
                const std::complex<float> b = data[start + k + span];
                // Written out: std::complex multiplication checks for infinities on every call.
                const std::complex<float> t{w.real() * b.real() - w.imag() * b.imag(),
                                            w.real() * b.imag() + w.imag() * b.real()};
                data[start + k] = a + t;
                data[start + k + span] = a - t;
            }
        }
    }
}

}  // namespace zvt
