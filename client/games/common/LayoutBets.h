#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tabrina {

// The stakes of a layout table (roulette, sic bo), spot by spot, in whole cents: spots are
// numbered from 1. A spot is flagged while it holds a stake, and only flagged spots are sent.
// The last bet is what the spots held at the last spin sent.
class LayoutBets {
public:
    struct Bet {
        std::int32_t spot = 0;
        std::int32_t stake = 0;
    };

    explicit LayoutBets(std::int32_t spotCount);

    std::int32_t spotCount() const { return static_cast<std::int32_t>(stakes_.size()) - 1; }
    bool isSpot(std::int32_t spot) const { return spot >= 1 && spot <= spotCount(); }
    std::int32_t stake(std::int32_t spot) const { return stakes_.at(static_cast<std::size_t>(spot)); }
    std::int32_t total() const { return total_; }
    // The flagged spots in spot order.
    std::vector<Bet> bets() const;

    void setStake(std::int32_t spot, std::int32_t stake);
    void clear();

    void rememberLastBet();
    void forgetLastBet();
    bool hasLastBet() const { return lastTotal_ > 0; }
    std::int32_t lastBetTotal() const { return lastTotal_; }
    // Every spot takes its last stake; the spots are empty before.
    void repeatLastBet();

private:
    std::vector<std::int32_t> stakes_;
    std::vector<std::int32_t> lastStakes_;
    std::int32_t total_ = 0;
    std::int32_t lastTotal_ = 0;
};

}  // namespace tabrina
