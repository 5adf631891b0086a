/*
 * Works out what a bet should return by counting faces and adding up the three dice. The bet type
 * picks the rule, the rule sets the odds as pays to 1, and pays left at 0, be it by a loss or by
 * an unknown type or spot, gives a return of 0.
 */
#include "SBRuleBook.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kelvary_testing {

namespace {

// The two numbers of a combination spot, counted (1, 2), (1, 3) ... (1, 6), (2, 3) ... (5, 6).
std::pair<int, int> combination(int spot)
{
    int counted = 0;
    for (int first = 1; first <= 5; ++first) {
        for (int second = first + 1; second <= 6; ++second) {
            if (++counted == spot)
                return {first, second};
        }
    }
    // Spots outside 1 to 15 end here; the 0 as first number tells the caller there is no such
    // combination.
    return {0, 0};
}

const std::map<int, int> TOTAL_PAYS = {{4, 60}, {5, 30},  {6, 17},  {7, 12},  {8, 8},   {9, 6},   {10, 6},
                                       {11, 6}, {12, 6}, {13, 8}, {14, 12}, {15, 17}, {16, 30}, {17, 60}};

}  // namespace

std::int64_t expectedReturn(const SBStake& bet, const std::array<std::int32_t, 3>& dice)
{
    const auto shows = [&dice](int face) { return static_cast<int>(std::count(dice.begin(), dice.end(), face)); };
    const int total = dice[0] + dice[1] + dice[2];
    const std::int64_t amount = bet.amount;
    int pays = 0;
    switch (bet.type) {
    case 1:
        if (bet.spot >= 1 && bet.spot <= 6)
            pays = shows(bet.spot);
        break;
    case 2: {
        const auto [first, second] = combination(bet.spot);
        // On (2, 5) the dice 2, 5, 6 count 1 + 1 = 2 and pay 5; 2, 2, 5 count 2 + 1 = 3 and pay
        // 10.
        if (first > 0 && shows(first) > 0 && shows(second) > 0)
            pays = shows(first) + shows(second) == 2 ? 5 : 10;
        break;
    }
    case 3:
        if (TOTAL_PAYS.count(bet.spot) && total == bet.spot)
            pays = TOTAL_PAYS.at(bet.spot);
        break;
    case 4:
        if ((bet.spot == 1 && total >= 4 && total <= 10) || (bet.spot == 2 && total >= 11 && total <= 17))
            pays = 1;
        break;
    case 5:
        if (bet.spot >= 1 && bet.spot <= 6 && shows(bet.spot) == 2)
            pays = 10;
        break;
    case 6:
        if (bet.spot >= 1 && bet.spot <= 6 && shows(bet.spot) == 3)
            pays = 180;
        break;
    case 7:
        if (bet.spot == 1 && dice[0] == dice[1] && dice[1] == dice[2])
            pays = 30;
        break;
    default: break;
    }
    // The stake comes back with the win: 10 at 180 to 1 returns 10 * 181 = 1810, multiplied in 64
    // bits.
    return pays > 0 ? amount * (pays + 1) : 0;
}

}  // namespace kelvary_testing
