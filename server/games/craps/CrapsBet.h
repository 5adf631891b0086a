#pragma once

#include "Bet.h"

#include <cstdint>
#include <string>

namespace kelvary {

// One bet on the craps layout.
class CrapsBet : public Bet {
public:
    CrapsBet(int type, int number, std::int32_t amount, int id);

    // The number the bet is on, or the point a line bet has taken (0 until then).
    int number() const { return number_; }
    void setNumber(int number) { number_ = number; }
    std::int32_t amount() const { return amount_; }
    void setAmount(std::int32_t amount) { amount_ = amount; }
    const std::string& name() const { return name_; }
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    // The odds riding on a line bet.
    std::int32_t odds() const { return odds_; }
    void setOdds(std::int32_t odds) { odds_ = odds; }
    // The last decision: what it returned (stake included), or minus the stakes lost.
    std::int32_t won() const { return won_; }
    void setWon(std::int32_t won) { won_ = won; }

    // Pass, don't pass, come and don't come.
    bool isLineBet() const;
    // A pass or come bet whose point is set: at a real table it can no longer be taken down.
    bool isContract() const;

    std::string toString() const;

private:
    int number_;
    std::int32_t amount_;
    std::string name_;
    int id_;
    std::int32_t odds_ = 0;
    std::int32_t won_ = 0;
};

}  // namespace kelvary
