#pragma once

#include "CrapsBet.h"
#include "CrapsDice.h"

#include <cstdint>

namespace kelvary {

enum class CrapsOutcome { UNDECIDED, WON, PUSHED, LOST };

// What a roll did to one bet and what it gives back (stake included).
struct CrapsDecision {
    CrapsOutcome outcome;
    std::int64_t returned;
};

// The layout's rules: which bets exist, when they may be placed, how a roll decides them and
// what a decided bet returns. Divisions round down.
class CrapsRules {
public:
    static bool isKnownType(int type);
    // Numbers are checked per type; types without a number take any and keep none.
    static bool isValidNumber(int type, int number);
    static bool usesNumber(int type);
    // Line bets open on their own roll: pass and don't pass on the come-out, come and don't
    // come while a point is on; place, buy and lay bets need a point; the rest go any time.
    static bool mayBePlaced(int type, bool pointOn);
    // Odds ride only on a line bet that has its point.
    static bool takesOdds(const CrapsBet& bet) { return bet.isLineBet() && bet.number() > 0; }

    // Decides `bet` on a roll; a line bet without its point takes the total as its point when
    // the roll leaves it undecided.
    static CrapsDecision decide(CrapsBet& bet, const CrapsDice& dice, bool comeOutRoll);
    // The most the bet can return on any later roll, its odds included.
    static std::int64_t largestReturn(const CrapsBet& bet);

private:
    static CrapsDecision decideDo(CrapsBet& bet, int total, bool comeOutRoll);
    static CrapsDecision decideDont(CrapsBet& bet, int total);
    static CrapsDecision decidePlace(const CrapsBet& bet, int total, bool comeOutRoll);
    static CrapsDecision decideHardWay(const CrapsBet& bet, const CrapsDice& dice);
    static CrapsDecision decideOneRoll(const CrapsBet& bet, int total);
};

}  // namespace kelvary
