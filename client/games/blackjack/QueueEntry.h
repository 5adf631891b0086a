#pragma once

#include "TableBoxes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace blackjack {

enum class EntryKind {
    DealCard,        // a card flies to a hand or the dealer
    RevealHoleCard,  // the dealer's face-down card turns up
    PeekHoleCard,    // the hole card is shown at the peek place (dealer blackjack)
    DoubleChips,     // the hand's bet chips double
    InsuranceChips,  // insurance chips of `amount` are placed
    MoveApart,       // a split box's two cards move to their slots
    Result,          // a hand's result text and payout
    Super7Result,    // a box's side bet is paid (`amount` > 0) or taken
};

enum class TableSound {
    TossChip,
    Super7sWin,
    WaitForBets,
    DealerBlackjack,
    PlayerBlackjack,
    DealerBust,
    PlayerBust,
    BuyInsurance,
    CheckForBJ,
    FirstCardSeven,
    TwoSevens,
    ThreeSevens,
    PlayerWins,
    PlayerPushes,
};

enum class Face { Up, Down };
// What became of a hand's insurance, told with its result.
enum class InsuranceOutcome { None, Lost, Paid };
// A doubled hand's last card lies across the others.
enum class Lay { Straight, Sideways };
enum class Target { Hand, Dealer };

// One thing the table shows after a reply.
struct QueueEntry {
    EntryKind kind = EntryKind::DealCard;
    Target target = Target::Hand;
    HandPlace place;
    std::int32_t cardIndex = 0;
    std::uint8_t card = 0;
    Face face = Face::Up;
    Lay lay = Lay::Straight;
    std::int32_t amount = 0;
    std::int32_t secondAmount = 0;
    std::int32_t code = 0;
    InsuranceOutcome insurance = InsuranceOutcome::None;
    std::string text;
    std::string payoutText;
    std::optional<TableSound> sound;

    static QueueEntry handCard(const HandPlace& place, std::int32_t index, std::uint8_t card);
    static QueueEntry dealerCard(std::int32_t index, std::uint8_t card, Face face);
    // An entry of that kind for the dealer's card at `index`.
    static QueueEntry dealerEntry(EntryKind kind, std::int32_t index, std::uint8_t card);
    // An entry of that kind for the hand (or box) with an amount.
    static QueueEntry handEntry(EntryKind kind, const HandPlace& place, std::int32_t amount);
};

}  // namespace blackjack
