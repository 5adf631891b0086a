#pragma once

#include "CasinoLink.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvary_testing {

// Everything one slot request caused, as the client reads it.
struct SlotOutcome {
    std::vector<std::int32_t> replyCodes;   // part 0 of every game reply, 0 when it had none
    std::vector<std::int32_t> replyStatuses;
    std::vector<std::vector<std::int32_t>> replyValues;  // the integer of each further part
    // A spin reply:
    std::int32_t paid = 0;
    std::int32_t row = 0;
    std::array<std::int8_t, 4> stops{};
    std::int32_t roundId = 0;
    std::int32_t bonusLevel = -1;           // -1 when the reply has no bonus part
    std::vector<std::string> notices;
    std::vector<std::int32_t> balances;

    bool refused() const;
    bool spun() const;
};

// The client side of the slot machine over any link to Kelvary.
class SlotTestMachine {
public:
    static constexpr std::int32_t START = 1000;
    static constexpr std::int32_t SPIN = 1001;
    static constexpr std::int32_t END_ROUND = 1002;
    static constexpr std::int32_t PAY_TABLE = 1003;
    static constexpr std::int32_t JACKPOT = 1004;
    static constexpr std::int32_t BONUS_TABLE = 1006;
    static constexpr std::int32_t STACK_STOPS = 1098;
    static constexpr std::int32_t END_GAME = 1099;

    explicit SlotTestMachine(CasinoLink& link) : link_(link) {}

    SlotOutcome start(std::int16_t variation);
    SlotOutcome spin(std::int16_t coins, std::int16_t denomination);
    SlotOutcome endRound() { return send(END_ROUND); }
    SlotOutcome payTable() { return send(PAY_TABLE); }
    SlotOutcome jackpotRequest(std::int32_t denomination);
    SlotOutcome bonusTable() { return send(BONUS_TABLE); }
    SlotOutcome stackStops(const std::vector<std::int8_t>& stops);
    SlotOutcome endGame() { return send(END_GAME); }
    SlotOutcome send(std::int32_t code);

    // The jackpot at a denomination; -1 when refused.
    std::int32_t jackpot(std::int32_t denomination);
    // Stacks the stops, spins and ends the round.
    SlotOutcome spinOn(const std::vector<std::int8_t>& stops, std::int16_t coins, std::int16_t denomination);

    std::int32_t balance();
    SlotOutcome exchange(const mms::MMSOutgoingMessage& request);

private:
    CasinoLink& link_;
};

}  // namespace kelvary_testing
