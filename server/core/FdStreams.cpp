/*
 * Puts buffers between the protocol and raw descriptors: reads are served from a block filled when
 * it runs empty, and writes collect until flush sends them.
 */
#include "FdStreams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace kelvary {

std::size_t FdInputStream::read(std::uint8_t* buffer, std::size_t size)
{
    if (begin_ == end_) {
        ssize_t got = 0;
        // A signal can interrupt the call before any data arrives; that is no error, so it is
        // tried again.
        do {
            got = ::read(fd_, buffer_.data(), buffer_.size());
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            throw std::system_error(errno, std::generic_category(), "read");
        begin_ = 0;
        end_ = static_cast<std::size_t>(got);
        // End of input leaves the buffer empty, so the next call asks the descriptor again.
        if (got == 0)
            return 0;
    }
    const std::size_t count = std::min(size, end_ - begin_);
    std::memcpy(buffer, buffer_.data() + begin_, count);
    begin_ += count;
    return count;
}

void FdOutputStream::write(const std::uint8_t* data, std::size_t size)
{
    pending_.insert(pending_.end(), data, data + size);
}

void FdOutputStream::flush()
{
    std::size_t done = 0;
    // One call may take just part of the data, so done marks where the next one continues.
    while (done < pending_.size()) {
        const ssize_t wrote = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0) {
            // Part of the data may already be out; dropping the rest keeps a later flush from
            // sending that part twice.
            pending_.clear();
            throw std::system_error(errno, std::generic_category(), "write");
        }
        done += static_cast<std::size_t>(wrote);
    }
    pending_.clear();
}

}  // namespace kelvary
