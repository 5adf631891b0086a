/*
 * Passes one length at a time through waiting_: post() sets it and blocks, take() marks it taken,
 * and complete() clears it, which lets post() return. Both threads wait on changed_, so each wait
 * checks its own condition again after waking.
 */
#include "platform/FrameLengthChannel.h"

#include <chrono>

namespace zvt::platform {

bool FrameLengthChannel::post(std::int32_t length)
{
    std::unique_lock lock(mutex_);
    if (shut_)
        return false;
    waiting_ = length;
    taken_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !waiting_.has_value() || shut_; });
    return !shut_;
}

void FrameLengthChannel::markEnded()
{
    const std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

std::optional<std::int32_t> FrameLengthChannel::take()
{
    const std::lock_guard lock(mutex_);
    // A taken length stays in waiting_ until complete(), so taken_ stops it being handed out
    // twice.
    if (!waiting_ || taken_)
        return std::nullopt;
    taken_ = true;
    return waiting_;
}

void FrameLengthChannel::complete()
{
    const std::lock_guard lock(mutex_);
    if (!taken_)
        return;
    waiting_.reset();
    taken_ = false;
    changed_.notify_all();
}

bool FrameLengthChannel::ended() const
{
    const std::lock_guard lock(mutex_);
    return ended_;
}

void FrameLengthChannel::waitForActivity(std::uint32_t timeoutMs)
{
    std::unique_lock lock(mutex_);
    // A length already taken does not count as activity.
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                      [this] { return (waiting_.has_value() && !taken_) || ended_; });
}

void FrameLengthChannel::shut()
{
    const std::lock_guard lock(mutex_);
    shut_ = true;
    changed_.notify_all();
}

}  // namespace zvt::platform
