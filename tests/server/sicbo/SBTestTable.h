#pragma once

#include "CasinoLink.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// One bet of a round: type, spot and amount; in a reply the amount is what it returned.
struct SBStake {
    std::int32_t type;
    std::int32_t spot;
    std::int32_t amount;
};

// Everything one sic bo request caused, as the client reads it.
struct SBOutcome {
    std::vector<std::int32_t> replyCodes;  // the code in part 0 of every game reply
    std::vector<std::int32_t> replyStatuses;
    std::array<std::int32_t, 3> dice{};
    std::int32_t totalPaid = 0;
    std::int32_t round = 0;
    std::vector<SBStake> returns;          // one per bet of the request, in its order
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;    // totals of the balance messages, in order

    bool refused() const;
    bool played() const { return !replyStatuses.empty() && !refused() && !returns.empty(); }
};

// The client side of the sic bo table over any link to Kelvary.
class SBTestTable {
public:
    static constexpr std::int32_t START = 1500;
    static constexpr std::int32_t ROUND = 1501;
    static constexpr std::int32_t END_ROUND = 1502;
    static constexpr std::int32_t SET_DICE = 1598;
    static constexpr std::int32_t END_GAME = 1599;

    explicit SBTestTable(CasinoLink& link) : link_(link) {}

    SBOutcome start() { return send(START); }
    SBOutcome round(const std::vector<SBStake>& bets);
    SBOutcome endRound() { return send(END_ROUND); }
    SBOutcome setDice(std::int16_t first, std::int16_t second, std::int16_t third);
    SBOutcome endGame() { return send(END_GAME); }
    SBOutcome send(std::int32_t code);
    // Sets the dice, plays the round and ends it; the round's outcome.
    SBOutcome roundOn(const std::array<std::int16_t, 3>& dice, const std::vector<SBStake>& bets);

    std::int32_t balance();
    SBOutcome exchange(const mms::MMSOutgoingMessage& request);

private:
    CasinoLink& link_;
};

}  // namespace kelvary_testing
