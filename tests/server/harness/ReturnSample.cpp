/*
 * Keeps only running sums: returns of 0 and 2 give mean 1, variance 1 and standard error 0.71.
 */
#include "ReturnSample.h"

#include <cmath>

namespace kelvary_testing {

void ReturnSample::add(double perStake)
{
    sum_ += perStake;
    squares_ += perStake * perStake;
    ++count_;
}

double ReturnSample::standardError() const { return std::sqrt((squares_ / count_ - mean() * mean()) / count_); }

}  // namespace kelvary_testing
