#pragma once

#include "AbstractCasinoManager.h"
#include "RoundTotals.h"
#include "SBBet.h"
#include "SBDice.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The sic bo table: checks a round's bets, takes their sum, throws three dice and pays.
class SBForFunManager : public AbstractCasinoManager {
public:
    static constexpr std::int16_t GAME_TYPE = 15;

    SBForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    void start();
    // Plays one round with all its bets. A bet of 0 is no bet; one of an unknown type or spot,
    // or with a negative stake, refuses the whole round before anything is taken. The limits
    // apply to the sum of the stakes.
    RoundTotals playRound(const std::vector<SBBet>& bets);
    // The dice of the next round (the test hook); MessageNAKException for a value that is no face.
    void setDice(const SBDice::Faces& faces);

    const SBDice& dice() const { return dice_; }
    // The round's bets as they were settled, in request order.
    const std::vector<SBBet>& settled() const { return settled_; }

private:
    std::int64_t checkBets(const std::vector<SBBet>& bets) const;
    void takeStakes(std::int64_t total, const std::vector<SBBet>& bets);
    SBDice throwDice();

    SBDice dice_{SBDice::Faces{}};
    std::vector<SBBet> settled_;
};

}  // namespace kelvary
