/*
 * Plays the table's movements one at a time and runs a follow-up step once none are left. push()
 * and then() start the pump, which hands the front entry to the player and waits; done() passes
 * the finished entry to the finisher and pumps on. A waiting follow-up runs only when the entries
 * are used up.
 */
#include "ActionQueue.h"

#include <utility>

namespace blackjack {

QueueEntry QueueEntry::handCard(const HandPlace& place, std::int32_t index, std::uint8_t card)
{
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

ActionQueue::ActionQueue(Player player, Finisher finisher, FollowUpRunner runner)
    : player_(std::move(player)), finisher_(std::move(finisher)), runner_(std::move(runner))
{
}

void ActionQueue::push(QueueEntry entry)
{
    entries_.push_back(std::move(entry));
    pump();
}

void ActionQueue::then(FollowUp followUp)
{
    // Only one follow-up is held; a later call replaces one that has not run yet.
    followUp_ = followUp;
    pump();
}

void ActionQueue::done()
{
    // A done() that arrives after clear() finds nothing playing and is ignored.
    if (!playing_)
        return;
    playing_ = false;
    if (current_) {
        const QueueEntry finished = std::move(*current_);
        // Emptied before the finisher runs, since the finisher may push an entry that becomes the
        // new current one.
        current_.reset();
        finisher_(finished);
    }
    pump();
}

void ActionQueue::clear()
{
    entries_.clear();
    current_.reset();
    followUp_.reset();
    playing_ = false;
}

// Entries finished at once by the player come back through done() while this loop runs; the
// loop, not the nested call, goes on, so that a long queue does not grow the stack.
void ActionQueue::pump()
{
    if (pumping_)
        return;
    pumping_ = true;
    while (!playing_) {
        if (!entries_.empty()) {
            current_ = std::move(entries_.front());
            entries_.pop_front();
            playing_ = true;
            // A copy, because the player may call done() at once, which resets current_.
            const QueueEntry playing = *current_;
            player_(playing);
        } else if (followUp_) {
            const FollowUp next = *followUp_;
            // Reset first, so that a follow-up set by the runner is not lost.
            followUp_.reset();
            runner_(next);
        } else {
            break;
        }
    }
    pumping_ = false;
}

}  // namespace blackjack
