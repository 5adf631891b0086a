/*
 * Passes notifications between threads under one lock and filters them by run number. Runs count
 * from 1, and 0 stands for no run. If run 1 is dropped and run 2 begins, a late push from run 1 no
 * longer matches and is discarded.
 */
#include "update/UpdateNotificationQueue.h"

#include <iterator>

namespace tabrina {

namespace {

constexpr UpdateNotificationQueue::RunId kNoRun = 0;

}  // namespace

UpdateNotificationQueue::RunId UpdateNotificationQueue::beginRun()
{
    const std::lock_guard guard(lock_);
    accepted_ = ++lastRun_;
    return accepted_;
}

void UpdateNotificationQueue::dropCurrentRun()
{
    const std::lock_guard guard(lock_);
    accepted_ = kNoRun;
    pending_.clear();
}

void UpdateNotificationQueue::push(RunId run, UpdateNotification notification)
{
    const std::lock_guard guard(lock_);
    // The second test matters while nothing is accepted, when a push with number 0 would otherwise
    // match.
    if (run == accepted_ && run != kNoRun) {
        pending_.push_back(std::move(notification));
    }
}

std::vector<UpdateNotification> UpdateNotificationQueue::take()
{
    const std::lock_guard guard(lock_);
    std::vector<UpdateNotification> taken(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
    // Moving the elements out leaves emptied ones behind, which would be delivered next time.
    pending_.clear();
    return taken;
}

}  // namespace tabrina
