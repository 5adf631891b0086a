#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary {

// One row of a machine's pay table: the result it pays, its name, and the coins it pays for
// 1, 2, ... coins bet.
class Payout {
public:
    Payout(int resultId, std::string name, std::vector<std::int32_t> amounts);

    int resultId() const { return resultId_; }
    const std::string& name() const { return name_; }
    int maxCoins() const { return static_cast<int>(amounts_.size()); }
    // The coins paid for `coins` coins bet; CasinoException outside 1..maxCoins().
    std::int32_t amount(int coins) const;

private:
    int resultId_;
    std::string name_;
    std::vector<std::int32_t> amounts_;
};

}  // namespace kelvary
