#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string_view>

namespace mms {

// Whole log lines gathered in memory and written to a descriptor in one system call, instead of
// a call per line. Two pages take the lines in turn: while one is being written out, lines go to
// the other, so a thread that logs never waits for a write of someone else's. The pages never
// move, so that a signal handler can still write out what is buffered when the process dies in
// the middle of a message.
class LogBuffer {
public:
    static constexpr std::size_t CAPACITY = 32 * 1024;

    constexpr LogBuffer() = default;
    // A process that ends by returning from main keeps its last lines too.
    ~LogBuffer() { flush(); }
    LogBuffer(const LogBuffer&) = delete;
    LogBuffer& operator=(const LogBuffer&) = delete;

    // Lines go to `fd` from now on; what was buffered for the old one is written there first.
    void setDescriptor(int fd);
    // Appends the line and its line feed; writes the buffer out first when the line would not fit.
    void append(std::string_view line);
    void flush();
    // Writes the buffer out, then the line straight to `fd`, keeping both in order.
    void appendUnbuffered(int fd, std::string_view line);

    // For signal handlers: writes what is buffered without taking a lock and without
    // allocating. Lines may come out twice if the signal interrupted a flush; none are lost.
    void flushFromSignal() noexcept;

private:
    struct Page {
        std::array<char, CAPACITY> bytes{};
        std::atomic<std::size_t> size{0};
        std::atomic<std::size_t> written{0};
    };

    // Swaps the pages and writes out the one that was taking lines; the caller holds writing_.
    void flushWriting();
    // False when the line does not fit in the page that takes lines.
    bool tryAppend(std::string_view line);
    void writeOut(Page& page, int fd) noexcept;

    // Taken first: one writer at a time, so the pages go out in the order they were filled.
    std::mutex writing_;
    // Guards the page that takes lines and the choice of that page.
    std::mutex filling_;
    std::array<Page, 2> pages_{};
    std::atomic<std::size_t> active_{0};
    std::atomic<int> fd_{2};
};

}  // namespace mms
