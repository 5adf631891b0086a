#pragma once

#include "LayoutBets.h"
#include "LayoutGame.h"
#include "LayoutView.h"
#include "LimitCaption.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabrina {

class RouletteMaxBetRule;
class TableServices;

enum class LayoutPhase { Starting, Betting, ActionSent, Showing, Result, Left };
enum class LayoutStart { NewGame, SavedGame };
enum class LayoutClick { Remove, Add };

struct LayoutTexts {
    LimitCaptions limits;
    std::string placeYourBets;
    std::string playerWins;   // caption of the win line
    std::string roundFormat;  // the round line, with one unsigned number
};

struct LayoutSettings {
    std::int16_t version = 0;
    std::int16_t revision = 0;
    // Spins (or shakes) in a row without a chip on the table.
    std::int32_t maxTryOuts = 0;
};

struct LayoutLimits {
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
};

// The round of a layout table, from the chips on the spots to the click that clears the
// result: the rules of placing and taking back chips, the last bet and the try-outs, the
// spin (or shake) and its result, told to the server through the game's messages.
class LayoutRound {
public:
    LayoutRound(TableServices& services, LayoutView& view, const LayoutGame& game, RouletteMaxBetRule& maxBetRule,
                LayoutTexts texts, LayoutSettings settings);

    void start(LayoutStart mode);
    void handleMessage(const mms::MMSIncomingMessage& message);
    // The chip the player bets with, in cents.
    void chooseChip(std::int32_t value) { chip_ = value; }
    void placeChip(std::int32_t spot, LayoutClick click);
    // The table's action: spin or shake.
    void act();
    void repeatLastBet();
    // The view has shown the outcome to its end.
    void resultShown();
    void continueAfterResult();
    void leave() { phase_ = LayoutPhase::Left; }

    LayoutPhase phase() const { return phase_; }
    bool mayLeave() const { return phase_ != LayoutPhase::ActionSent; }
    const LayoutBets& bets() const { return bets_; }
    const LayoutLimits& limits() const { return limits_; }
    std::int32_t chip() const { return chip_; }
    std::int32_t win() const { return win_; }
    std::int32_t tryOuts() const { return tryOuts_; }

private:
    void onLimits(mms::MMSIncomingMessage& message);
    void onGameMessage(mms::MMSIncomingMessage& message);
    void onNak(mms::MMSIncomingMessage& message);
    void onResult(mms::MMSIncomingMessage& message);
    void onRestore(mms::MMSIncomingMessage& message);
    void onSaveStateStart(mms::MMSIncomingMessage& message);
    void onSaveStateEnd(mms::MMSIncomingMessage& message);
    void openBetting();
    void afterChipChange(LayoutClick click);
    bool actionAllowed() const;
    void endRoundOnServer();
    void sendCode(std::int32_t code);
    void report(const std::string& text);

    TableServices& services_;
    LayoutView& view_;
    const LayoutGame& game_;
    RouletteMaxBetRule& maxBetRule_;
    LayoutTexts texts_;
    LayoutSettings settings_;
    LayoutBets bets_;
    LayoutLimits limits_;
    LayoutPhase phase_ = LayoutPhase::Starting;
    std::int32_t chip_ = 0;
    std::int32_t tryOuts_ = 0;
    std::int32_t win_ = 0;
    bool hadStake_ = false;
    bool startAcknowledged_ = false;
    std::uint32_t round_ = 0;
    std::uint32_t savedRound_ = 0;
    std::optional<LayoutResult> result_;
    std::vector<std::int32_t> winningSpots_;
};

}  // namespace tabrina
