// How Pai Gow values hands: the comparison of a player's hand with the dealer's, and the rule
// that the player's low hand may not be worth more than the high hand.
#include "Card.h"
#include "PGPHandValue.h"
#include "PGPSplitRule.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace kelvary_testing {
namespace {

// Cards written as rank and suit ("AS", "TD"; "JK" the joker), separated by blanks.
std::vector<kelvary::Card> cards(const std::string& text)
{
    // The position in each string gives the number that Card takes, so the order of the letters
    // matters.
    static const std::string RANKS = "A23456789TJQK";
    static const std::string SUITS = "HSDC";
    std::vector<kelvary::Card> parsed;
    std::istringstream words(text);
    for (std::string card; words >> card;) {
        // The joker has neither rank nor suit, so it is taken out before the letters are looked
        // up.
        if (card == "JK") {
            parsed.push_back(kelvary::Card::joker());
            continue;
        }
        // at() throws std::out_of_range for a word of one letter, before the check below is
        // reached.
        const auto rank = RANKS.find(card.at(0));
        const auto suit = SUITS.find(card.at(1));
        // The length check catches words such as "10S", whose first two letters alone would not
        // tell what is wrong with them.
        if (card.size() != 2 || rank == std::string::npos || suit == std::string::npos)
            throw std::invalid_argument("no card: " + card);
        // Ranks and suits count from 1: in "TD", T is at index 9 and D at index 2, which gives
        // rank 10 and suit 3.
        parsed.emplace_back(static_cast<int>(rank) + 1, static_cast<int>(suit) + 1);
    }
    return parsed;
}

// There is no third value for equal hands: a tie counts as the dealer's.
enum class Winner { Player, Dealer };

struct Meeting {
    const char* player;
    const char* dealer;
    Winner winner;
};

class PGPHandComparison : public testing::TestWithParam<Meeting> {};

TEST_P(PGPHandComparison, DecidesTheHand)
{
    const Meeting& meeting = GetParam();
    const kelvary::PGPHandValue player(cards(meeting.player));
    const kelvary::PGPHandValue dealer(cards(meeting.dealer));
    // beats() must be false for a tie as well as for a loss, so "9S 7H" against "9D 7C" expects
    // Winner::Dealer.
    EXPECT_EQ(player.beats(dealer), meeting.winner == Winner::Player);
}

// The rows fix the less obvious orders. A-2-3-4-5 beats the straight from ace to ten, and five
// aces beat a royal flush. The joker stands for an ace or fills a straight or flush: with three
// kings it does not make four, so the hand loses to four twos yet beats three queens, while with
// three aces it does make four. Hands equal in rank go to the dealer, even two royal flushes.
INSTANTIATE_TEST_SUITE_P(
    HighHands, PGPHandComparison,
    testing::Values(Meeting{"AS 2H 3D 4C 5S", "AH KS QH JD TC", Winner::Player},
                    Meeting{"AH KS QH JD TC", "AS 2H 3D 4C 5S", Winner::Dealer},
                    Meeting{"JK 2H 3D 4C 5S", "6S 5D 4H 3C 2D", Winner::Player},
                    Meeting{"9S 8H 7D 6C 5S", "9H 8S 7C 6D 5H", Winner::Dealer},
                    Meeting{"TS 9H 8D 7C 6S", "9H 8S 7C 6D 5H", Winner::Player},
                    Meeting{"KH JH 9H 6H 3H", "KS JS 9S 6S 2S", Winner::Player},
                    Meeting{"JK QH 9H 6H 3H", "AS KS 9S 6S 3S", Winner::Dealer},
                    Meeting{"KS KH 9D 9C 4S", "KD KC 9H 9S 3S", Winner::Player},
                    Meeting{"KS KH 9D 9C 4S", "KD KC TH TS 2S", Winner::Dealer},
                    Meeting{"AS AH KD 5C 3S", "AD AC KH 5S 2S", Winner::Player},
                    Meeting{"KS KH KD JK 5C", "2S 2H 2D 2C 3S", Winner::Dealer},
                    Meeting{"KS KH KD JK 5C", "QS QH QD AC 9S", Winner::Player},
                    Meeting{"AS AH AD JK 5C", "KS KH KD KC 2S", Winner::Player},
                    Meeting{"JK AS AH AD AC", "AH KH QH JH TH", Winner::Player},
                    Meeting{"AH KH QH JH TH", "AS KS QS JS TS", Winner::Dealer},
                    Meeting{"9H 8H 7H 6H 5H", "KS KH KD KC 2S", Winner::Player},
                    Meeting{"2S 2H 2D 3C 3S", "AS KS 9S 6S 3S", Winner::Player},
                    Meeting{"9S 9H 5D 5C KS", "9D 9C 5S 5H KH", Winner::Dealer}));

// With two cards only pairs and high cards count. The joker is an ace here: beside an ace it makes
// a pair that beats kings, but beside a king it is only ace-king, which ties with the dealer's
// ace-king and loses.
INSTANTIATE_TEST_SUITE_P(LowHands, PGPHandComparison,
                         testing::Values(Meeting{"AS KH", "AD QC", Winner::Player},
                                         Meeting{"JK AH", "KS KD", Winner::Player},
                                         Meeting{"KS KD", "JK AH", Winner::Dealer},
                                         Meeting{"JK KH", "AS KD", Winner::Dealer},
                                         Meeting{"2S 2H", "AS KD", Winner::Player},
                                         Meeting{"9S 7H", "9D 7C", Winner::Dealer}));

// A player's division of seven cards: five high, two low, and whether the rule lets it stand.
struct Split {
    const char* high;
    const char* low;
    bool stands;
};

class PGPSplitCheck : public testing::TestWithParam<Split> {};

TEST_P(PGPSplitCheck, KeepsTheLowHandBelowTheHighHand)
{
    EXPECT_EQ(kelvary::PGPSplitRule::stands(cards(GetParam().high), cards(GetParam().low)), GetParam().stands);
}

// Equal worth is allowed: nines over nines stand, and so does ace-king over ace-king. Ace-queen
// over ace-king does not, as the second card decides. The joker counts in either hand: "JK AD" is
// a pair of aces and too good for a high hand of kings, while "JK 7H 6D 5C 4S" is a straight and
// stands over a pair of eights.
INSTANTIATE_TEST_SUITE_P(
    Splits, PGPSplitCheck,
    testing::Values(Split{"7S 7H KD 5C 2S", "9D 9C", false}, Split{"9D 9C KD 5C 2S", "7S 7H", true},
                    Split{"9D 9C KD 5C 2S", "9S 9H", true}, Split{"QS JH 9D 5C 2S", "AD KC", false},
                    Split{"AS QH 9D 5C 2S", "AD KC", false}, Split{"AS KH 9D 5C 2S", "AD KC", true},
                    Split{"KS KH KD JK 5C", "AD AC", true}, Split{"KS KH 9D 5C 2S", "JK AD", false},
                    Split{"AS AH 9D 5C 2S", "JK AD", true}, Split{"QS JH 9D 5C 2S", "JK KD", false},
                    Split{"JK QS JH TD 9C", "AD AC", true}, Split{"JK 7H 6D 5C 4S", "8D 8C", true},
                    Split{"KS JH 9D 5C 2S", "3D 2C", true}));

}  // namespace
}  // namespace kelvary_testing
