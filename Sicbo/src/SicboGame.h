/*
 * Defines the sic bo side of the common layout game, with fixed codes and counts inline and the
 * message work in the source file. The table of positions is handed over at construction and
 * serves both directions of translation. Bets are not restored, so restoresBets says false and
 * readRestoredBet has nothing to give.
 */
#pragma once

#include "LayoutGame.h"
#include "SicboPositions.h"

namespace sicbo {

// The sic bo game's messages: codes 1500 to 1502, game number 15, the 50 positions sent as
// the engine's (type, spot) bets.
class SicboGame : public tabrina::LayoutGame {
public:
    static constexpr std::int32_t kDice = 3;
    static constexpr std::int32_t kFaces = 6;

    // Taken by value and moved in, so the game owns its table.
    explicit SicboGame(SicboPositions positions) : positions_(std::move(positions)) {}

    std::string_view name() const override { return "Sicbo"; }
    std::int32_t startCode() const override { return 1500; }
    std::int16_t gameNumber() const override { return 15; }
    std::int32_t spotCount() const override { return SicboPositions::kPositions; }
    bool restoresBets() const override { return false; }

    std::unique_ptr<mms::MMSOutgoingMessage> startMessage(std::int16_t version, std::int16_t revision) const override;
    void writeBet(mms::MMSOutgoingMessage& message, const tabrina::LayoutBets::Bet& bet) const override;
    std::optional<tabrina::LayoutResult> readResult(mms::MMSIncomingMessage& message) const override;
    std::optional<tabrina::LayoutBets::Bet> readRestoredBet(mms::MMSIncomingMessage&) const override
    {
        return std::nullopt;
    }

private:
    SicboPositions positions_;
};

}  // namespace sicbo
