/*
 * Hands out the blackjack texts as a read-only view of one constant table of key and text pairs.
 */
#include "BJGameResources.h"

namespace kelvary {

namespace {

// The $10 in the Super 7s text is SUPER7_MAX, 1000 cents, written out by hand, so a new limit
// needs a new text.
constexpr GameResources::Text BLACKJACK_TEXTS[] = {
    {"JCBJ_Split", "You don't have enough money to split cards"},
    {"JCBJ_Double", "You don't have enough money to double down"},
    {"JCBJ_Insurance", "You don't have enough money to buy insurance"},
    {"JCBJ_NAKSplit", "Split is not allowed for the hand"},
    {"JCBJ_NAKDouble", "Double Down is not allowed for the hand"},
    {"JCBJ_NAKSuper7Bet", "Sorry, the maximum Super 7s wager is $10"},
    {"JCBJ_DealerPush", "You pushed "},
    {"JCBJ_DealerBust", "Dealer Busts "},
    {"JCBJ_PlayerBust", "You Bust "},
    {"JCBJ_Jackpot", "Blackjack "},
    {"JCBJ_DealerJackpot", "Dealer has Blackjack"},
    {"JCBJ_InsuranceBuy", "Buy Insurance?"},
    {"JCBJ_InsurancePaid", "Insurance paid "},
    {"JCBJ_Yes", "Yes"},
    {"JCBJ_No", "No"},
    {"JCBJ_Bust", "BUST "},
};

}  // namespace

// The table has static storage, so the returned span never dangles.
std::span<const GameResources::Text> BJGameResources::gameTexts() const { return BLACKJACK_TEXTS; }

}  // namespace kelvary
