#pragma once

#include "LayoutGame.h"

namespace roulette {

// The roulette game's messages: codes 500 to 503, game number 6, 159 spots (1 to 36, 37 the
// zero, 38 the double zero, then the outside and combination bets).
class RouletteGame : public tabrina::LayoutGame {
public:
    static constexpr std::int32_t kSpots = 159;
    static constexpr std::int32_t kNumbers = 38;

    std::string_view name() const override { return "Roulette"; }
    std::int32_t startCode() const override { return 500; }
    std::int16_t gameNumber() const override { return 6; }
    std::int32_t spotCount() const override { return kSpots; }
    bool restoresBets() const override { return true; }

    std::unique_ptr<mms::MMSOutgoingMessage> startMessage(std::int16_t version, std::int16_t revision) const override;
    void writeBet(mms::MMSOutgoingMessage& message, const tabrina::LayoutBets::Bet& bet) const override;
    std::optional<tabrina::LayoutResult> readResult(mms::MMSIncomingMessage& message) const override;
    std::optional<tabrina::LayoutBets::Bet> readRestoredBet(mms::MMSIncomingMessage& message) const override;
};

}  // namespace roulette
