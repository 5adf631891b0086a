#include "LogBuffer.h"

#include <cerrno>
#include <cstring>
#include <sys/uio.h>
#include <unistd.h>

namespace mms {

namespace {

// Writes both pieces whole, however the descriptor splits them. A log that cannot be written
// (closed, full disk) is given up quietly: logging must never stop the server.
void writeAll(int fd, std::string_view first, std::string_view second = {}) noexcept
{
    iovec pieces[2] = {{const_cast<char*>(first.data()), first.size()},
                       {const_cast<char*>(second.data()), second.size()}};
    iovec* next = pieces;
    int count = second.empty() ? 1 : 2;
    while (count > 0) {
        const ssize_t wrote = ::writev(fd, next, count);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        auto left = static_cast<std::size_t>(wrote);
        while (count > 0 && left >= next->iov_len) {
            left -= next->iov_len;
            ++next;
            --count;
        }
        if (count > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + left;
            next->iov_len -= left;
        }
    }
}

}  // namespace

void LogBuffer::setDescriptor(int fd)
{
    const std::lock_guard lock(writing_);
    flushWriting();
    fd_.store(fd);
}

bool LogBuffer::tryAppend(std::string_view line)
{
    const std::lock_guard lock(filling_);
    Page& page = pages_[active_.load(std::memory_order_relaxed)];
    const std::size_t start = page.size.load(std::memory_order_relaxed);
    if (start + line.size() + 1 > CAPACITY)
        return false;
    std::memcpy(page.bytes.data() + start, line.data(), line.size());
    page.bytes[start + line.size()] = '\n';
    // Published only once the line is whole, so that a signal never writes half a line.
    page.size.store(start + line.size() + 1, std::memory_order_release);
    return true;
}

void LogBuffer::append(std::string_view line)
{
    if (tryAppend(line))
        return;
    const std::lock_guard lock(writing_);
    flushWriting();
    if (line.size() + 1 > CAPACITY)
        writeAll(fd_.load(), line, "\n");
    else
        tryAppend(line);
}

void LogBuffer::flush()
{
    const std::lock_guard lock(writing_);
    flushWriting();
}

void LogBuffer::appendUnbuffered(int fd, std::string_view line)
{
    const std::lock_guard lock(writing_);
    flushWriting();
    writeAll(fd, line, "\n");
}

void LogBuffer::flushWriting()
{
    std::size_t full = 0;
    {
        const std::lock_guard lock(filling_);
        full = active_.load(std::memory_order_relaxed);
        if (pages_[full].size.load(std::memory_order_relaxed) == 0)
            return;
        active_.store(1 - full, std::memory_order_release);
    }
    // Other threads go on filling the other page meanwhile.
    Page& page = pages_[full];
    writeOut(page, fd_.load());
    // Emptied size first: a signal in between finds nothing left to write, rather than all again.
    page.size.store(0, std::memory_order_release);
    page.written.store(0, std::memory_order_relaxed);
}

void LogBuffer::flushFromSignal() noexcept
{
    // The page that is not taking lines is older: it is being written out, or empty.
    const std::size_t active = active_.load(std::memory_order_acquire);
    writeOut(pages_[1 - active], fd_.load());
    writeOut(pages_[active], fd_.load());
}

void LogBuffer::writeOut(Page& page, int fd) noexcept
{
    const std::size_t end = page.size.load(std::memory_order_acquire);
    for (std::size_t begin = page.written.load(); begin < end; begin = page.written.load()) {
        const ssize_t wrote = ::write(fd, page.bytes.data() + begin, end - begin);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        page.written.store(begin + static_cast<std::size_t>(wrote));
    }
}

}  // namespace mms
