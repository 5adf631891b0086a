#pragma once

#include "LayoutBets.h"
#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tabrina {

// What a spin (or a shake) brought: the outcome (roulette: the number; sic bo: the three
// dice), the total the server paid, the round id and each bet's return by spot.
struct LayoutResult {
    struct Return {
        std::int32_t spot = 0;
        std::int32_t amount = 0;
    };
    std::vector<std::int32_t> outcome;
    std::int32_t totalPaid = 0;
    std::uint32_t round = 0;
    std::vector<Return> returns;
};

// The messages of one layout game: its codes, its game number and how its bets and results
// are written. The codes follow each other: start, round, end of round, bet restore.
class LayoutGame {
public:
    virtual ~LayoutGame() = default;

    virtual std::string_view name() const = 0;
    virtual std::int32_t startCode() const = 0;
    std::int32_t roundCode() const { return startCode() + 1; }
    std::int32_t endRoundCode() const { return startCode() + 2; }
    std::int32_t restoreCode() const { return startCode() + 3; }
    virtual std::int16_t gameNumber() const = 0;
    virtual std::int32_t spotCount() const = 0;
    // Whether the server restores an unfinished round's bets with restoreCode().
    virtual bool restoresBets() const = 0;

    virtual std::unique_ptr<mms::MMSOutgoingMessage> startMessage(std::int16_t version, std::int16_t revision) const = 0;
    // One part per bet after the code.
    virtual void writeBet(mms::MMSOutgoingMessage& message, const LayoutBets::Bet& bet) const = 0;
    // The round reply, from its first part on; nothing when it is cut short or names a spot
    // the table does not have.
    virtual std::optional<LayoutResult> readResult(mms::MMSIncomingMessage& message) const = 0;
    // A restored bet (after the code): the spot and its stake.
    virtual std::optional<LayoutBets::Bet> readRestoredBet(mms::MMSIncomingMessage& message) const = 0;
};

}  // namespace tabrina
