#pragma once

#include "InputStream.h"
#include "OutputStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvary {

// Buffered reading from a file descriptor (a pipe or a socket); short reads are normal.
class FdInputStream : public mms::InputStream {
public:
    explicit FdInputStream(int fd) : fd_(fd) {}
    std::size_t read(std::uint8_t* buffer, std::size_t size) override;

private:
    int fd_;
    std::array<std::uint8_t, 65536> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// Buffered writing to a file descriptor; flush writes everything, however short the writes.
class FdOutputStream : public mms::OutputStream {
public:
    explicit FdOutputStream(int fd) : fd_(fd) {}
    void write(const std::uint8_t* data, std::size_t size) override;
    void flush() override;

private:
    int fd_;
    std::vector<std::uint8_t> pending_;
};

}  // namespace kelvary
