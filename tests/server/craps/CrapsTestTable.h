#pragma once

#include "CasinoLink.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelvary_testing {

// One bet decided by a roll: its id and what it returned (0 for a loss).
struct CrapsDecided {
    std::int32_t id;
    std::int32_t returned;
};

// Everything one craps request caused, as the client reads it.
struct CrapsOutcome {
    std::vector<std::int32_t> replyCodes;  // the code in part 0 of every game reply
    std::vector<std::int32_t> replyStatuses;
    std::int32_t value = 0;                // part 1 of a round or place reply: round number or bet id
    std::int32_t die1 = 0;
    std::int32_t die2 = 0;
    std::int32_t totalPaid = 0;
    std::int32_t point = 0;
    std::vector<CrapsDecided> decided;
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;    // totals of the balance messages, in order

    bool refused() const;
    bool answered() const { return !replyStatuses.empty() && !refused(); }
    // What the roll returned for the bet, or nothing when the roll left it on the table.
    const CrapsDecided* find(std::int32_t id) const;
};

// The client side of the craps table over any link to Kelvary.
class CrapsTestTable {
public:
    static constexpr std::int32_t START = 300;
    static constexpr std::int32_t ROUND = 301;
    static constexpr std::int32_t PLACE = 302;
    static constexpr std::int32_t CHANGE = 303;
    static constexpr std::int32_t ROLL = 304;
    static constexpr std::int32_t END_ROUND = 305;
    static constexpr std::int32_t SET_DICE = 398;
    static constexpr std::int32_t END_GAME = 399;

    explicit CrapsTestTable(CasinoLink& link) : link_(link) {}

    CrapsOutcome start() { return send(START); }
    CrapsOutcome round() { return send(ROUND); }
    CrapsOutcome place(std::int16_t type, std::int16_t number, std::int32_t amount)
    {
        return bet(PLACE, 0, type, number, amount);
    }
    CrapsOutcome odds(std::int32_t id, std::int32_t amount) { return bet(PLACE, id, 4, 0, amount); }
    CrapsOutcome change(std::int32_t id, std::int16_t type, std::int16_t number, std::int32_t amount)
    {
        return bet(CHANGE, id, type, number, amount);
    }
    CrapsOutcome roll() { return send(ROLL); }
    CrapsOutcome setDice(std::int16_t first, std::int16_t second);
    // Sets the dice and rolls them.
    CrapsOutcome rollDice(std::int16_t first, std::int16_t second);
    CrapsOutcome endRound() { return send(END_ROUND); }
    CrapsOutcome endGame(std::int32_t code = END_GAME) { return send(code); }
    CrapsOutcome send(std::int32_t code);
    CrapsOutcome bet(std::int32_t code, std::int32_t id, std::int16_t type, std::int16_t number, std::int32_t amount);

    std::int32_t balance();
    CrapsOutcome exchange(const mms::MMSOutgoingMessage& request);

private:
    CasinoLink& link_;
};

}  // namespace kelvary_testing
