/*
 * Builds queue entries from a default QueueEntry by setting just the fields a kind needs, leaving
 * the others at their defaults.
 */
#include "QueueEntry.h"

namespace blackjack {

QueueEntry QueueEntry::handCard(const HandPlace& place, std::int32_t index, std::uint8_t card)
{
    // Kind, target, face and lay keep their defaults, which makes this a card dealt to a hand,
    // face up and straight.
    QueueEntry entry;
    entry.place = place;
    entry.cardIndex = index;
    entry.card = card;
    return entry;
}

QueueEntry QueueEntry::dealerCard(std::int32_t index, std::uint8_t card, Face face)
{
    QueueEntry entry = dealerEntry(EntryKind::DealCard, index, card);
    entry.face = face;
    return entry;
}

QueueEntry QueueEntry::dealerEntry(EntryKind kind, std::int32_t index, std::uint8_t card)
{
    QueueEntry entry;
    entry.kind = kind;
    entry.target = Target::Dealer;
    entry.cardIndex = index;
    entry.card = card;
    return entry;
}

QueueEntry QueueEntry::handEntry(EntryKind kind, const HandPlace& place, std::int32_t amount)
{
    QueueEntry entry;
    entry.kind = kind;
    entry.place = place;
    entry.amount = amount;
    return entry;
}

}  // namespace blackjack
