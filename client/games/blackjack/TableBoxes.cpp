/*
 * Holds the bets and hands of the boxes and translates between a hand's place and the server's
 * number for it. The numbers are worked out from the active flags on each call, so a split shifts
 * those of the boxes behind it. Bets survive clearHands, which lets a new round start from them.
 */
#include "TableBoxes.h"

#include <span>

namespace blackjack {

HandValue HandSlot::value() const { return HandValue::of(cards); }

HandValue HandSlot::shownValue() const
{
    // Requires landed to be between 0 and the number of cards; first() is undefined beyond that.
    return HandValue::of(std::span(cards).first(static_cast<std::size_t>(landed)));
}

std::int32_t TableBoxes::serverIndex(const HandPlace& place) const
{
    std::int32_t index = 0;
    for (std::int32_t b = 0; b < place.box; ++b) {
        for (const HandSlot& slot : box(b).slots)
            index += slot.active ? 1 : 0;
    }
    // With box 0 split and box 1 not, box 0 has hands 0 and 1, and box 1 starts at 2.
    return index + (place.slot == kSplitSecond ? 1 : 0);
}

std::optional<HandPlace> TableBoxes::placeOf(std::int32_t serverIndex) const
{
    for (const HandPlace& place : activeHands()) {
        if (this->serverIndex(place) == serverIndex)
            return place;
    }
    return std::nullopt;
}

std::vector<HandPlace> TableBoxes::activeHands() const
{
    std::vector<HandPlace> places;
    for (std::int32_t b = 0; b < kBoxes; ++b) {
        for (std::int32_t s = 0; s < Box::kSlots; ++s) {
            if (hand({b, s}).active)
                places.push_back({b, s});
        }
    }
    return places;
}

std::optional<std::int32_t> TableBoxes::boxWithBet(std::int32_t index) const
{
    std::int32_t seen = 0;
    for (std::int32_t b = 0; b < kBoxes; ++b) {
        if (box(b).bet <= 0)
            continue;
        if (seen == index)
            return b;
        ++seen;
    }
    return std::nullopt;
}

std::int32_t TableBoxes::totalBets() const
{
    std::int32_t total = 0;
    for (const Box& b : boxes_)
        total += b.bet + b.super7Bet;
    return total;
}

std::int32_t TableBoxes::totalStakes() const
{
    std::int32_t total = 0;
    for (const Box& b : boxes_) {
        total += b.super7Bet;
        // After a bet of 10 is split, the two active slots add 20 here, while totalBets still
        // counts the box's 10.
        for (const HandSlot& slot : b.slots)
            total += slot.active ? slot.bet + slot.insurance : 0;
    }
    return total;
}

void TableBoxes::clearHands()
{
    for (Box& b : boxes_) {
        b.split = false;
        b.sevens = 0;
        b.slots = {};
    }
}

void TableBoxes::clearAll()
{
    clearHands();
    for (Box& b : boxes_) {
        b.bet = 0;
        b.super7Bet = 0;
    }
}

void TableBoxes::split(std::int32_t boxIndex, std::int32_t bet)
{
    Box& b = box(boxIndex);
    HandSlot& whole = b.slots[0];
    for (const std::int32_t s : {kSplitFirst, kSplitSecond}) {
        HandSlot& part = b.slots.at(static_cast<std::size_t>(s));
        part = {};
        part.active = true;
        part.bet = bet;
        const std::size_t card = static_cast<std::size_t>(s - kSplitFirst);
        if (card < whole.cards.size()) {
            part.cards.push_back(whole.cards[card]);
            part.landed = 1;
        }
    }
    // Slot 0 is emptied last, since whole refers to it and the loop still copies its cards.
    whole = {};
    b.split = true;
}

}  // namespace blackjack
