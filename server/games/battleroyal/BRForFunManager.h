#pragma once

#include "AbstractCasinoManager.h"
#include "Card.h"
#include "RoundTotals.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The Battle Royal table: one card for the dealer and one for the player from a fresh single
// deck, the higher rank winning even money; on equal ranks the player goes to battle (a second
// stake, one more card each) or surrenders half the stake.
class BRForFunManager : public AbstractCasinoManager {
public:
    static constexpr int DECK_SIZE = 52;
    // A tied battle pays five bets back, the most a round can return.
    static constexpr std::int64_t LARGEST_RETURN_IN_BETS = 5;

    BRForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // Checks the bet against the limits and the balance, counts the round, takes the bet and
    // deals. Equal ranks come back as BR_RESULT_EQUAL with nothing paid. A refused bet changes
    // nothing. The record lists the dealer's card, then the player's.
    RoundTotals deal(std::int32_t bet);
    // After equal ranks: a second stake equal to the bet and one more card each, paid at the
    // battle's odds. The record lists the two battle cards.
    RoundTotals battle();
    // After equal ranks: half the stake back, rounded down.
    RoundTotals surrender();
    // The round is over: the stakes are closed and the cards put away.
    void closeRound();

    // Keeps card codes for the start of the next deck. MessageNAKException for a code outside
    // 0..51, a card given twice or more cards than a deck holds.
    void stackCards(std::vector<std::uint8_t> codes);

private:
    enum class Battle { No, Yes };

    // Only the rank counts, the ace high.
    static int order(const Card& card);
    // A shuffled deck with a pending stacked deck moved to its front; the other cards keep their
    // shuffled order, so every card is in it once.
    std::vector<Card> newDeck();
    void requireEqualRanks() const;
    // Settles the latest pair of cards.
    RoundTotals settle(Battle battle);
    std::vector<Card> dealPair();

    std::vector<Card> deck_;
    std::vector<Card> hand_;
};

}  // namespace kelvary
