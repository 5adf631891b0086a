/*
 * Drains queued frames into a byte stream, with written_ marking how far the head frame has got,
 * so that a partial write resumes at the right byte.
 */
#include "net/SendQueue.h"

namespace zvt {

platform::IoResult SendQueue::flush(platform::ByteStream& stream)
{
    while (!frames_.empty()) {
        const mms::Bytes& head = frames_.front();
        if (written_ == head.size()) {
            frames_.pop_front();
            written_ = 0;
            continue;
        }
        const platform::IoResult result = stream.write(head.data() + written_, head.size() - written_);
        if (result.status != platform::IoStatus::Done)
            return result;
        // Zero bytes taken counts as a full transport; otherwise this loop would spin.
        if (result.count == 0)
            return {platform::IoStatus::WouldBlock, 0, 0};
        written_ += result.count;
    }
    return {};
}

void SendQueue::clear()
{
    frames_.clear();
    written_ = 0;
}

}  // namespace zvt
