#include "CrapsRules.h"

#include "CrapsMessageTypes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace kelvary {

namespace {

constexpr int SEVEN = 7;
constexpr int ELEVEN = 11;

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool isCraps(int total) { return isOneOf(total, {2, 3, 12}); }
bool isPlaceNumber(int number) { return isOneOf(number, {4, 5, 6, 8, 9, 10}); }
bool isOutsideNumber(int number) { return number == 4 || number == 10; }
bool isInsideNumber(int number) { return number == 6 || number == 8; }

// A fraction of an amount, rounded down.
struct Ratio {
    std::int64_t numerator;
    std::int64_t denominator;

    std::int64_t of(std::int64_t amount) const { return amount * numerator / denominator; }
};

// A ratio by the bet's number: on 4 or 10, on 5 or 9, on 6 or 8.
Ratio byNumber(int number, Ratio outside, Ratio middle, Ratio inside)
{
    if (isOutsideNumber(number))
        return outside;
    return isInsideNumber(number) ? inside : middle;
}

// The odds behind a pass or come bet pay the true odds of its point.
std::int64_t doOddsReturn(std::int64_t odds, int number)
{
    return odds + byNumber(number, {2, 1}, {3, 2}, {6, 5}).of(odds);
}

// Laid odds behind a don't bet pay the true odds against the point.
std::int64_t dontOddsReturn(std::int64_t odds, int number)
{
    return odds + byNumber(number, {1, 2}, {2, 3}, {5, 6}).of(odds);
}

// The one-roll numbers and any seven pay by the total rolled.
std::int64_t oneRollNumberReturn(std::int64_t amount, int total)
{
    if (total == 2 || total == 12)
        return amount * 31;
    if (total == 3 || total == ELEVEN)
        return amount * 16;
    return amount * 5;
}

constexpr Ratio COMMISSION_KEEPS = {95, 100};

CrapsDecision won(std::int64_t returned) { return {CrapsOutcome::WON, returned}; }
CrapsDecision lost() { return {CrapsOutcome::LOST, 0}; }
CrapsDecision undecided() { return {CrapsOutcome::UNDECIDED, 0}; }

// Per type: the largest multiple of the stake any roll returns (line bets: without their odds).
constexpr std::array<std::int64_t, CRAPS_AND_ELEVEN + 1> LARGEST_MULTIPLE = {
    2, 2, 2, 2, 0, 3, 2, 3, 2, 2, 10, 3, 31, 5, 8, 8, 8,
};
// The largest multiple of the odds: true odds on 4 and 10 for pass and come, at most 1.5 for don'ts.
constexpr std::int64_t LARGEST_DO_ODDS_MULTIPLE = 3;
constexpr std::int64_t LARGEST_DONT_ODDS_MULTIPLE = 2;

}  // namespace

bool CrapsRules::isKnownType(int type) { return type >= CRAPS_PASS_LINE && type <= CRAPS_AND_ELEVEN; }

bool CrapsRules::usesNumber(int type)
{
    return isOneOf(type, {CRAPS_PLACE_TO_WIN, CRAPS_PLACE_TO_LOSE, CRAPS_BUY, CRAPS_LAY, CRAPS_BIG_SIX_EIGHT,
                          CRAPS_HARD_WAY, CRAPS_ONE_ROLL_NUMBER});
}

bool CrapsRules::isValidNumber(int type, int number)
{
    switch (type) {
    case CRAPS_PLACE_TO_WIN:
    case CRAPS_PLACE_TO_LOSE:
    case CRAPS_BUY:
    case CRAPS_LAY: return isPlaceNumber(number);
    case CRAPS_BIG_SIX_EIGHT: return isInsideNumber(number);
    case CRAPS_HARD_WAY: return isOneOf(number, {4, 6, 8, 10});
    case CRAPS_ONE_ROLL_NUMBER: return isOneOf(number, {2, 3, 11, 12});
    default: return true;
    }
}

bool CrapsRules::mayBePlaced(int type, bool pointOn)
{
    switch (type) {
    case CRAPS_PASS_LINE:
    case CRAPS_DONT_PASS: return !pointOn;
    case CRAPS_COME:
    case CRAPS_DONT_COME:
    case CRAPS_PLACE_TO_WIN:
    case CRAPS_PLACE_TO_LOSE:
    case CRAPS_BUY:
    case CRAPS_LAY: return pointOn;
    default: return true;
    }
}

CrapsDecision CrapsRules::decide(CrapsBet& bet, const CrapsDice& dice, bool comeOutRoll)
{
    const int total = dice.total();
    switch (bet.type()) {
    case CRAPS_PASS_LINE:
    case CRAPS_COME: return decideDo(bet, total, comeOutRoll);
    case CRAPS_DONT_PASS:
    case CRAPS_DONT_COME: return decideDont(bet, total);
    case CRAPS_PLACE_TO_WIN:
    case CRAPS_PLACE_TO_LOSE:
    case CRAPS_BUY:
    case CRAPS_LAY: return decidePlace(bet, total, comeOutRoll);
    case CRAPS_BIG_SIX_EIGHT:
        if (total == SEVEN)
            return lost();
        return total == bet.number() ? won(2 * std::int64_t{bet.amount()}) : undecided();
    case CRAPS_HARD_WAY: return decideHardWay(bet, dice);
    default: return decideOneRoll(bet, total);
    }
}

CrapsDecision CrapsRules::decideDo(CrapsBet& bet, int total, bool comeOutRoll)
{
    const std::int64_t evenMoney = 2 * std::int64_t{bet.amount()};
    if (bet.number() == 0) {
        if (total == SEVEN || total == ELEVEN)
            return won(evenMoney);
        if (isCraps(total))
            return lost();
        bet.setNumber(total);
        return undecided();
    }
    if (total == SEVEN) {
        // A come bet's odds do not work on the come-out roll: they go back to the player.
        const std::int64_t oddsBack = bet.type() == CRAPS_COME && comeOutRoll ? bet.odds() : 0;
        return {CrapsOutcome::LOST, oddsBack};
    }
    if (total == bet.number())
        return won(evenMoney + doOddsReturn(bet.odds(), bet.number()));
    return undecided();
}

CrapsDecision CrapsRules::decideDont(CrapsBet& bet, int total)
{
    const std::int64_t evenMoney = 2 * std::int64_t{bet.amount()};
    if (bet.number() == 0) {
        if (total == 2 || total == 3)
            return won(evenMoney);
        if (total == 12)
            return {CrapsOutcome::PUSHED, bet.amount()};
        if (total == SEVEN || total == ELEVEN)
            return lost();
        bet.setNumber(total);
        return undecided();
    }
    if (total == SEVEN)
        return won(evenMoney + dontOddsReturn(bet.odds(), bet.number()));
    return total == bet.number() ? lost() : undecided();
}

CrapsDecision CrapsRules::decidePlace(const CrapsBet& bet, int total, bool comeOutRoll)
{
    // Place, buy and lay bets are off on the come-out roll.
    if (comeOutRoll || (total != SEVEN && total != bet.number()))
        return undecided();
    const bool numberRolled = total == bet.number();
    const std::int64_t amount = bet.amount();
    const int number = bet.number();
    switch (bet.type()) {
    case CRAPS_PLACE_TO_WIN:
        return numberRolled ? won(amount + byNumber(number, {9, 5}, {7, 5}, {7, 6}).of(amount)) : lost();
    case CRAPS_PLACE_TO_LOSE:
        return numberRolled ? lost() : won(amount + byNumber(number, {5, 11}, {5, 8}, {4, 5}).of(amount));
    case CRAPS_BUY:
        // True odds, less a commission of 5 % of the bet.
        return numberRolled ? won(COMMISSION_KEEPS.of(amount) + byNumber(number, {2, 1}, {3, 2}, {6, 5}).of(amount))
                            : lost();
    default:
        // Lay: true odds against the number, less a commission of 5 % of the win.
        return numberRolled ? lost()
                            : won(amount + COMMISSION_KEEPS.of(byNumber(number, {1, 2}, {2, 3}, {5, 6}).of(amount)));
    }
}

CrapsDecision CrapsRules::decideHardWay(const CrapsBet& bet, const CrapsDice& dice)
{
    const std::int64_t amount = bet.amount();
    if (dice.isPair() && dice.total() == bet.number())
        return won(amount * (isOutsideNumber(bet.number()) ? 8 : 10));
    if (dice.total() == SEVEN || dice.total() == bet.number())
        return lost();
    return undecided();
}

CrapsDecision CrapsRules::decideOneRoll(const CrapsBet& bet, int total)
{
    const std::int64_t amount = bet.amount();
    switch (bet.type()) {
    case CRAPS_FIELD:
        if (isOneOf(total, {5, 6, 7, 8}))
            return lost();
        return won(amount * (total == 2 || total == 12 ? 3 : 2));
    case CRAPS_ONE_ROLL_NUMBER: return total == bet.number() ? won(oneRollNumberReturn(amount, total)) : lost();
    case CRAPS_ANY_SEVEN: return total == SEVEN ? won(oneRollNumberReturn(amount, total)) : lost();
    case CRAPS_ANY_CRAPS: return isCraps(total) ? won(amount * 8) : lost();
    case CRAPS_HORN:
        // Four equal parts on 2, 3, 11 and 12; the part on the total rolled is paid as that
        // one-roll number, the other three are lost.
        return isCraps(total) || total == ELEVEN ? won(oneRollNumberReturn(amount, total) / 4) : lost();
    default:
        // Craps and eleven: half on any craps (7 to 1), half on eleven (15 to 1).
        if (total == ELEVEN)
            return won(amount * 16 / 2);
        return isCraps(total) ? won(amount * 8 / 2) : lost();
    }
}

std::int64_t CrapsRules::largestReturn(const CrapsBet& bet)
{
    const std::int64_t stake = LARGEST_MULTIPLE[static_cast<std::size_t>(bet.type())] * bet.amount();
    if (!bet.isLineBet())
        return stake;
    const bool isDont = bet.type() == CRAPS_DONT_PASS || bet.type() == CRAPS_DONT_COME;
    return stake + (isDont ? LARGEST_DONT_ODDS_MULTIPLE : LARGEST_DO_ODDS_MULTIPLE) * bet.odds();
}

}  // namespace kelvary
