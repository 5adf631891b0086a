/*
 * Gathers the samples of successive blocks in one vector and counts the blocks, with each method
 * holding the record's lock.
 */
#include "platform/CaptureAudioOutput.h"

namespace zvt::platform {

std::vector<std::int16_t> CaptureAudioOutput::Record::samples() const
{
    // The copy is finished before the guard lets go, so a later append cannot change it.
    const std::lock_guard guard(lock_);
    return samples_;
}

std::size_t CaptureAudioOutput::Record::blockCount() const
{
    const std::lock_guard guard(lock_);
    return blocks_;
}

void CaptureAudioOutput::Record::clear()
{
    const std::lock_guard guard(lock_);
    samples_.clear();
    blocks_ = 0;
}

void CaptureAudioOutput::Record::append(std::span<const std::int16_t> block)
{
    const std::lock_guard guard(lock_);
    samples_.insert(samples_.end(), block.begin(), block.end());
    ++blocks_;
}

}  // namespace zvt::platform
