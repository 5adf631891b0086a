/*
 * Keeps one hand's cards, stakes and state, and decides what the hand may still do. The actions do
 * not check those rules themselves, so callers ask canHit, canDouble or canSplit first. Stakes are
 * only recorded here, not taken.
 */
#include "BJPlayer.h"

#include <algorithm>

namespace kelvary {

namespace {

// The side bet looks at a box's first three cards.
constexpr std::size_t SUPER7_CARDS = 3;

}  // namespace

BJPlayer::BJPlayer(int index, std::int32_t bet, std::int32_t super7Bet)
    : bet_(bet), index_(index), super7Bet_(super7Bet)
{
}

bool BJPlayer::canHit() const
{
    // A split ace gets one more card and then cannot hit.
    const bool splitAces = splitHand_ && !hand_.empty() && hand_[0].rank() == Card::ACE;
    return !finished_ && !hand_.isBust() && !(splitAces && hand_.size() >= 2);
}

bool BJPlayer::canDouble() const
{
    return hand_.size() == 2 && !finished_ && hand_.value() < BJHand::BLACKJACK;
}

bool BJPlayer::canSplit() const
{
    // Values are compared, not ranks, so a ten and a king can split.
    return hand_.size() == 2 && !splitPartner_ && BJHand::cardValue(hand_[0]) == BJHand::cardValue(hand_[1]);
}

void BJPlayer::doubleDown(const Card& card)
{
    bet_ *= 2;
    doubled_ = true;
    hand_.add(card);
    finished_ = true;
}

void BJPlayer::insure(std::int32_t stake)
{
    insuranceBet_ = stake;
    insured_ = true;
}

std::unique_ptr<BJPlayer> BJPlayer::splitOff(int newIndex)
{
    // The side bet stays with the original hand, hence the 0.
    auto partner = std::make_unique<BJPlayer>(newIndex, bet_, 0);
    partner->hand_.add(hand_[1]);
    partner->splitHand_ = true;
    partner->secondOfSplit_ = true;
    BJHand kept;
    kept.add(hand_[0]);
    hand_ = kept;
    splitHand_ = true;
    // A non-owning pointer: the caller must keep the returned hand alive while super7Cards may be
    // used.
    splitPartner_ = partner.get();
    return partner;
}

std::vector<Card> BJPlayer::super7Cards() const
{
    if (!splitPartner_) {
        const auto count = static_cast<std::ptrdiff_t>(std::min(SUPER7_CARDS, hand_.size()));
        return {hand_.cards().begin(), hand_.cards().begin() + count};
    }
    std::vector<Card> cards;
    if (!hand_.empty())
        cards.push_back(hand_[0]);
    if (!splitPartner_->hand_.empty())
        cards.push_back(splitPartner_->hand_[0]);
    if (hand_.size() >= 2)
        cards.push_back(hand_[1]);
    return cards;
}

}  // namespace kelvary
