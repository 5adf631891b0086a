#pragma once

#include "HandValue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace blackjack {

// Where a hand lies on the table: a betting box and one of its three slots (an unsplit box
// uses slot 0, a split box slots 1 and 2).
struct HandPlace {
    std::int32_t box = 0;
    std::int32_t slot = 0;

    friend bool operator==(const HandPlace&, const HandPlace&) = default;
};

struct HandSlot {
    std::vector<std::uint8_t> cards;  // dealt by the server
    std::int32_t landed = 0;          // of those, the ones shown on the table
    std::int32_t bet = 0;
    std::int32_t insurance = 0;
    bool active = false;
    bool finished = false;

    HandValue value() const;
    HandValue shownValue() const;
};

struct Box {
    static constexpr std::int32_t kSlots = 3;

    std::int32_t bet = 0;
    std::int32_t super7Bet = 0;
    bool split = false;
    std::int32_t sevens = 0;  // sevens among the box's first cards, counted as they land
    std::array<HandSlot, kSlots> slots;
};

// The three betting boxes and their hands, with the server's numbering of the hands: in box
// order, only boxes with a bet, a split box's two hands in slot order.
class TableBoxes {
public:
    static constexpr std::int32_t kBoxes = 3;
    static constexpr std::int32_t kSplitFirst = 1;
    static constexpr std::int32_t kSplitSecond = 2;

    Box& box(std::int32_t index) { return boxes_.at(static_cast<std::size_t>(index)); }
    const Box& box(std::int32_t index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    HandSlot& hand(const HandPlace& place) { return box(place.box).slots.at(static_cast<std::size_t>(place.slot)); }
    const HandSlot& hand(const HandPlace& place) const
    {
        return box(place.box).slots.at(static_cast<std::size_t>(place.slot));
    }

    std::int32_t serverIndex(const HandPlace& place) const;
    std::optional<HandPlace> placeOf(std::int32_t serverIndex) const;
    // The active hands in box and slot order.
    std::vector<HandPlace> activeHands() const;
    // Of the boxes with a bet, the index-th, in box order: how the opening numbers the hands.
    std::optional<std::int32_t> boxWithBet(std::int32_t index) const;

    std::int32_t totalBets() const;
    // The stakes on the table after the deal: bets (doubled and split ones included),
    // insurance and side bets.
    std::int32_t totalStakes() const;
    // Forgets the cards and hands of the last round; the bets stay.
    void clearHands();
    // Every bet back to 0 as well.
    void clearAll();
    // Moves the box's one hand into slots 1 and 2, one card each, both with `bet`.
    void split(std::int32_t boxIndex, std::int32_t bet);

private:
    std::array<Box, kBoxes> boxes_{};
};

}  // namespace blackjack
