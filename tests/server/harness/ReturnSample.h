#pragma once

namespace kelvary_testing {

// What a bet returned over a run of rounds, each as a multiple of its stake.
class ReturnSample {
public:
    void add(double perStake);

    int count() const { return count_; }
    double mean() const { return sum_ / count_; }
    // Of the mean, from the rounds' own spread.
    double standardError() const;

private:
    double sum_ = 0;
    double squares_ = 0;
    int count_ = 0;
};

}  // namespace kelvary_testing
