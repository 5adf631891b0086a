#pragma once

#include "platform/ByteStream.h"

#include "MMSMessage.h"

#include <cstddef>
#include <deque>

namespace zvt {

// Complete frames waiting to be written, strictly in order; a frame the transport took only
// in part is continued by the next flush.
class SendQueue {
public:
    void push(mms::Bytes frame) { frames_.push_back(std::move(frame)); }
    // Writes as much as the transport takes; the failed write's result, or Done.
    platform::IoResult flush(platform::ByteStream& stream);
    bool empty() const { return frames_.empty(); }
    void clear();

private:
    std::deque<mms::Bytes> frames_;
    std::size_t written_ = 0;
};

}  // namespace zvt
