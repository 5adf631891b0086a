#pragma once

#include "CasinoLink.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelvary_testing {

// One stake on one spot of the layout.
struct RouletteStake {
    std::int32_t spot;
    std::int32_t stake;
};

// Everything one roulette request caused, as the client reads it.
struct RouletteOutcome {
    std::vector<std::int32_t> replyCodes;  // part 0 of every game reply, in order
    std::vector<std::int32_t> replyStatuses;
    std::vector<std::size_t> replySizes;   // the size of part 0
    std::int32_t number = 0;
    std::int32_t totalPaid = 0;
    std::int32_t roundId = 0;
    std::vector<RouletteStake> returns;    // spot and return of every bet of a spin reply
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;    // totals of the balance messages, in order

    bool refused() const;
    bool spun() const;
    // The return of the bet at `index` of the request.
    std::int32_t returnOf(std::size_t index) const { return returns.at(index).stake; }
};

// The client side of the roulette table over any link to Kelvary.
class RouletteTestTable {
public:
    static constexpr std::int32_t START = 500;
    static constexpr std::int32_t SPIN = 501;
    static constexpr std::int32_t END_ROUND = 502;
    static constexpr std::int32_t NEXT_NUMBER = 598;
    static constexpr std::int32_t END_GAME = 599;

    explicit RouletteTestTable(CasinoLink& link) : link_(link) {}

    RouletteOutcome start() { return send(START); }
    RouletteOutcome spin(const std::vector<RouletteStake>& bets);
    RouletteOutcome endRound() { return send(END_ROUND); }
    RouletteOutcome nextNumber(std::int32_t number);
    RouletteOutcome endGame() { return send(END_GAME); }
    // A request of the code alone.
    RouletteOutcome send(std::int32_t code);
    // Sets the next pocket and spins, then ends the round.
    RouletteOutcome spinOn(std::int32_t number, const std::vector<RouletteStake>& bets);

    std::int32_t balance();
    RouletteOutcome exchange(const mms::MMSOutgoingMessage& request);

private:
    CasinoLink& link_;
};

}  // namespace kelvary_testing
