#pragma once

#include "BJHand.h"
#include "BJSuper7s.h"
#include "RoundTotals.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kelvary {

// One hand of a round: a betting box, or the second hand that a split made of it.
class BJPlayer {
public:
    BJPlayer(int index, std::int32_t bet, std::int32_t super7Bet);

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    std::int32_t bet() const { return bet_; }
    bool hasBet() const { return bet_ > 0; }
    std::int32_t super7Bet() const { return super7Bet_; }
    std::int32_t insuranceBet() const { return insuranceBet_; }
    bool isInsured() const { return insured_; }
    bool isFinished() const { return finished_; }
    bool isDoubled() const { return doubled_; }
    bool isSplitHand() const { return splitHand_; }
    bool isSecondOfSplit() const { return secondOfSplit_; }
    const BJPlayer* splitPartner() const { return splitPartner_; }

    const BJHand& hand() const { return hand_; }
    int value() const { return hand_.value(); }
    // A two-card 21 in a hand that no split made or touched.
    bool isNatural() const { return !splitHand_ && hand_.isTwoCard21(); }
    // Still in play against the dealer: a bet, no natural, not over 21.
    bool isLive() const { return hasBet() && !isNatural() && !hand_.isBust(); }

    bool canHit() const;
    bool canDouble() const;
    // Two cards of equal blackjack value and no split yet.
    bool canSplit() const;
    bool canBeInsured() const { return hand_.size() == 2 && !insured_; }

    void addCard(const Card& card) { hand_.add(card); }
    void stand() { finished_ = true; }
    // The second stake has been taken: the bet doubles, one card comes and the hand is done.
    void doubleDown(const Card& card);
    void insure(std::int32_t stake);
    // Moves the second card into a new hand at `newIndex` with the same bet; both become split
    // hands and the new one this hand's partner.
    std::unique_ptr<BJPlayer> splitOff(int newIndex);

    // The box's first three cards as the side bet sees them: after a split, this hand's first
    // card, the partner's first card, then this hand's second card.
    std::vector<Card> super7Cards() const;
    bool hasOpenSuper7() const { return super7Bet_ > 0 && !super7Settled_; }
    void settleSuper7() { super7Settled_ = true; }

    const std::optional<RoundTotals>& result() const { return result_; }
    bool isSettled() const { return result_.has_value(); }
    void setResult(RoundTotals result) { result_ = std::move(result); }

private:
    bool secondOfSplit_ = false;
    bool insured_ = false;
    std::int32_t bet_;
    bool finished_ = false;
    std::int32_t insuranceBet_ = 0;
    bool splitHand_ = false;
    bool super7Settled_ = false;
    BJHand hand_;
    bool doubled_ = false;
    BJPlayer* splitPartner_ = nullptr;
    int index_;
    std::int32_t super7Bet_;
    std::optional<RoundTotals> result_;
};

}  // namespace kelvary
