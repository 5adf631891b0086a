#include "nog/NogDct4.h"

#include <cmath>
#include <numbers>

namespace zvt {

namespace {

std::complex<float> turn(double angle)
{
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

std::complex<float> times(std::complex<float> a, std::complex<float> b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

// With theta = pi/M and v[p] = in[2p] + i in[M-1-2p], S[n] = e^(-i theta (n + 1/4)) FFT(v[p] e^(-i theta p))[n]
// gives out[2n] = Re S[n] and out[M-1-2n] = -Im S[n].
NogDct4::NogDct4(std::size_t size) : fft_(size / 2), before_(size / 2), after_(size / 2), work_(size / 2)
{
    const double theta = std::numbers::pi / static_cast<double>(size);
    for (std::size_t p = 0; p < before_.size(); ++p) {
        before_[p] = turn(-theta * static_cast<double>(p));
        after_[p] = turn(-theta * (static_cast<double>(p) + 0.25));
    }
}

void NogDct4::transform(std::span<const float> in, std::span<float> out)
{
    const std::size_t m = size();
    for (std::size_t p = 0; p < work_.size(); ++p)
        work_[p] = times({in[2 * p], in[m - 1 - 2 * p]}, before_[p]);
    fft_.transform(work_);
    for (std::size_t n = 0; n < work_.size(); ++n) {
        const std::complex<float> s = times(work_[n], after_[n]);
        out[2 * n] = s.real();
        out[m - 1 - 2 * n] = -s.imag();
    }
}

}  // namespace zvt
