#pragma once

#include <cstdint>

namespace kelvary_testing {

// What a test knows of the player's money, from its own requests and the replies. The casino
// tops the balance up when a stake is larger than it; the model does the same.
class MoneyModel {
public:
    MoneyModel(std::int64_t start, std::int64_t topUp) : start_(start), topUp_(topUp), balance_(start) {}

    // A stake the casino tops the balance up for first, when it is larger than the balance.
    void stake(std::int64_t amount);
    // The top-up for a request that stakes `amount` in all, before its stakes are taken.
    void topUpFor(std::int64_t amount);
    // A stake whose top-up, if any, was made for its request as a whole.
    void take(std::int64_t amount);
    void win(std::int64_t amount);
    // A deposit (positive) or withdrawal (negative) the bank accepted.
    void bankMove(std::int64_t amount);

    std::int64_t balance() const { return balance_; }
    std::int64_t topUps() const { return topUps_; }
    bool invariantHolds() const { return balance_ == start_ + topUps_ + bank_ + wins_ - stakes_; }

private:
    std::int64_t start_;
    std::int64_t topUp_;
    std::int64_t balance_;
    std::int64_t topUps_ = 0;
    std::int64_t bank_ = 0;
    std::int64_t wins_ = 0;
    std::int64_t stakes_ = 0;
};

}  // namespace kelvary_testing
