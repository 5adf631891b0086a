#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace tabrina {

// What a table shows after a reply (a card flying, chips sliding, a text appearing), played one
// entry after another. The player shows an entry and calls done() when it is over (at once for
// an entry without animation); the finisher then sees the entry. A follow-up, the table's next
// step, runs when nothing is left to play, so that the steps of a round never overlap.
template <typename Entry, typename FollowUp>
class ActionQueue {
public:
    using Player = std::function<void(const Entry& entry)>;
    using Finisher = std::function<void(const Entry& entry)>;
    using FollowUpRunner = std::function<void(FollowUp followUp)>;

    ActionQueue(Player player, Finisher finisher, FollowUpRunner runner)
        : player_(std::move(player)), finisher_(std::move(finisher)), runner_(std::move(runner))
    {
    }

    void push(Entry entry)
    {
        entries_.push_back(std::move(entry));
        pump();
    }

    // Replaces a follow-up not yet run.
    void then(FollowUp followUp)
    {
        followUp_ = followUp;
        pump();
    }

    void done()
    {
        if (!playing_)
            return;
        playing_ = false;
        if (current_) {
            const Entry finished = std::move(*current_);
            current_.reset();
            finisher_(finished);
        }
        pump();
    }

    bool isIdle() const { return !playing_ && entries_.empty() && !followUp_; }

    void clear()
    {
        entries_.clear();
        current_.reset();
        followUp_.reset();
        playing_ = false;
    }

private:
    // Entries finished at once by the player come back through done() while this loop runs;
    // the loop, not the nested call, goes on, so that a long queue does not grow the stack.
    void pump()
    {
        if (pumping_)
            return;
        pumping_ = true;
        while (!playing_) {
            if (!entries_.empty()) {
                current_ = std::move(entries_.front());
                entries_.pop_front();
                playing_ = true;
                const Entry playing = *current_;
                player_(playing);
            } else if (followUp_) {
                const FollowUp next = *followUp_;
                followUp_.reset();
                runner_(next);
            } else {
                break;
            }
        }
        pumping_ = false;
    }

    Player player_;
    Finisher finisher_;
    FollowUpRunner runner_;
    std::deque<Entry> entries_;
    std::optional<Entry> current_;
    std::optional<FollowUp> followUp_;
    bool playing_ = false;
    bool pumping_ = false;
};

}  // namespace tabrina
