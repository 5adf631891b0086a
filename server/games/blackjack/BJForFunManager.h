#pragma once

#include "AbstractCasinoManager.h"
#include "BJHand.h"
#include "BJPacket.h"
#include "BJPlayer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kelvary {

// The blackjack table: the shoe, the dealer's cards, the hands of the round and their money.
class BJForFunManager : public AbstractCasinoManager {
public:
    static constexpr int DECKS = 6;
    static constexpr int CARDS_PER_DECK = 52;
    static constexpr std::size_t SHOE_SIZE = DECKS * CARDS_PER_DECK;
    // The table has three betting boxes.
    static constexpr std::size_t MAX_BOXES = 3;
    static constexpr std::int32_t SUPER7_MIN = 100;
    static constexpr std::int32_t SUPER7_MAX = 1000;
    static constexpr std::int16_t SUPER7_VARIATION = 1;
    static constexpr int DEALER_STANDS_ON = 17;
    // A box splits again whenever its newest hand holds a pair, so only the shoe bounds its
    // hands: each holds two of its cards.
    static constexpr std::int64_t MOST_HANDS_PER_BOX = SHOE_SIZE / 2;
    // The most a hand returns: its bet doubled, and won.
    static constexpr std::int64_t DOUBLED_WIN_IN_BETS = 4;

    // What a settled hand is answered with.
    struct Settlement {
        std::int32_t subtype;
        std::int32_t credited;         // main bet and insurance
        std::int32_t super7Winnings;   // settled by this request, stake not included
    };

    // The cards a split dealt: the new second card of the split hand, then of the new hand.
    struct SplitCards {
        Card first;
        Card second;
    };

    BJForFunManager(CasinoServerListener& listener, CasinoAccount& account, std::int16_t gameNumber);

    // The table's start: its variation (1 = Super 7s on) and the limits that go with it.
    void startTable(std::int16_t variation);
    // A fresh shoe and an empty table.
    void newRound();

    // A box's bets against the limits and the balance (topped up when that is enough).
    void checkBets(std::int32_t bet, std::int32_t super7Bet);
    // Takes the bets, makes one hand per box and deals two cards to each. WrongAmountException,
    // before anything is taken, when the balance could not hold the bets' largest return.
    void openHands(const std::vector<BJPacket>& packets);
    Card dealUpCard();

    const std::vector<std::unique_ptr<BJPlayer>>& hands() const { return hands_; }
    // The hand at `index`; MessageNAKException when there is none.
    BJPlayer& hand(int index);
    const BJHand& dealer() const { return dealer_; }

    // Settles a hand's side bet when it is open and already decided by the first two cards.
    std::optional<std::int32_t> settleSuper7IfDecided(BJPlayer& hand);
    // Settles a hand's side bet if it is open; the amount credited (stake and winnings, or 0).
    std::optional<std::int32_t> settleSuper7(BJPlayer& hand);

    // The dealer shows exactly one card, an ace.
    bool offersInsurance() const;
    // Buys insurance for the hand when it can be insured; the insurance stake now on it.
    std::int32_t insure(BJPlayer& hand, bool buy);
    // Draws the hole card (once) and tells whether the dealer has blackjack. Only against an
    // ace or ten-valued up card; MessageNAKException otherwise.
    bool peek();
    bool dealerHasBlackjack() const { return dealer_.isTwoCard21(); }

    Card hit(BJPlayer& hand);
    void stand(BJPlayer& hand) { hand.stand(); }
    Card doubleDown(BJPlayer& hand);
    SplitCards split(int index);

    // Keeps card codes for the start of the next deal; MessageNAKException for a code outside
    // 0..51 or more codes than the shoe holds.
    void stackShoe(std::vector<std::uint8_t> codes);

    // The dealer plays out when some hand is live; the cards the player has not seen yet.
    std::vector<Card> playDealer();
    // Pays the hand's main bet and insurance once, and its open side bet. Only once the dealer's
    // hand is complete: played out, a blackjack, or nothing to play for.
    Settlement settle(BJPlayer& hand);

private:
    // Every hand of the boxes doubled and won, and their side bets at the best odds.
    std::int64_t largestReturn(const std::vector<BJPacket>& packets) const;
    Card drawCard();
    void requireCards(std::size_t count) const;
    void drawHoleCard();
    bool anyLiveHand() const;
    bool dealerHasFinished() const;
    int resultOf(const BJPlayer& hand) const;
    std::int32_t creditFor(const BJPlayer& hand, int result) const;
    void renumberHands();

    std::vector<std::uint8_t> shoe_;
    bool holeCardDealt_ = false;
    bool dealerPlayed_ = false;
    std::size_t nextCard_ = 0;
    BJHand dealer_;
    std::vector<std::unique_ptr<BJPlayer>> hands_;
};

}  // namespace kelvary
