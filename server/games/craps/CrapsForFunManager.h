#pragma once

#include "AbstractCasinoManager.h"
#include "CrapsBet.h"
#include "CrapsDice.h"
#include "RoundTotals.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvary {

// The craps table: the bets on the layout, the come-out and the point, and the rolls that
// decide the bets.
class CrapsForFunManager : public AbstractCasinoManager {
public:
    static constexpr std::int16_t GAME_TYPE = 12;

    enum TableState : int {
        TABLE_MADE = 0,
        TABLE_STARTED = 1,
        ROUND_OPEN = 2,
        POINT_WITHOUT_BETS = 3,
        ROUND_COMPLETED = 4,
    };
    // The entries of the limit list: line bets, the other bets, and the odds multiple (its MAX).
    enum LimitEntry : std::size_t { LINE_LIMITS = 0, OTHER_LIMITS = 1, ODDS_MULTIPLE = 2 };

    static constexpr std::int32_t LINE_MIN = 500;
    static constexpr std::int32_t OTHER_MIN = 100;
    static constexpr std::int32_t BET_MAX = 20000;
    static constexpr int MAX_ODDS_MULTIPLE = 3;

    CrapsForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    void start();
    // Opens a round on a table that has none open; false (and nothing changes) otherwise.
    bool startRound();
    // Puts a bet on the table, or odds on the bet whose id the request names; the bet's id.
    int place(const CrapsBet& request);
    // Sets a bet, or its odds, to the request's amount; 0 takes a bet down.
    void change(const CrapsBet& request);
    // Throws the dice, decides and pays the bets and moves the point.
    RoundTotals roll();
    // The round ends: every bet a player may take down at a real table goes back to the
    // balance, odds included; the flat stake of a contract bet is lost with it.
    void closeRound();
    // Leaving the table: the same returns as at the end of a round.
    void closeTable();
    // Gives back what a player may take down and clears the layout.
    void returnStakes();
    // The dice of the next roll (the test hook); MessageNAKException for a value that is no face.
    void setDice(int first, int second);

    const std::vector<CrapsBet>& activeBets() const { return active_; }
    const std::vector<CrapsBet>& decidedBets() const { return decided_; }
    const CrapsDice& dice() const { return dice_; }
    int point() const { return point_; }
    bool isComeOut() const { return comeOut_; }
    TableState tableState() const { return tableState_; }

private:
    int placeNew(const CrapsBet& request);
    int placeOdds(const CrapsBet& request);
    bool mayChange(const CrapsBet& found, const CrapsBet& request) const;
    void takeDown(const CrapsBet& bet);
    CrapsBet* findActive(int id);
    // Shows the text to the player and refuses the request.
    [[noreturn]] void refuse(const std::string& text) const;
    // Refuses a stake when the bets on the table, with `addedLargestReturn` more, could carry
    // the balance past the 32-bit range on some roll.
    void requireRoomForWins(std::int64_t stake, std::int64_t addedLargestReturn) const;
    void takeStake(std::int32_t stake, std::int64_t addedLargestReturn);
    CrapsDice throwDice();
    void movePoint(int total, bool comeOutRoll);

    std::vector<CrapsBet> active_;
    std::vector<CrapsBet> decided_;
    bool comeOut_ = true;
    int maxOddsMultiple_ = MAX_ODDS_MULTIPLE;
    TableState tableState_ = TABLE_MADE;
    int betCounter_ = 0;
    int rollTotal_ = 0;
    int point_ = 0;
    CrapsDice dice_{0, 0};
};

}  // namespace kelvary
