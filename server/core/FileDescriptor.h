/*
 * Moves a descriptor between owners by leaving -1 in the source, so the duty to close passes on
 * with it.
 */
#pragma once

#include <utility>

namespace kelvary {

// Owns one POSIX file descriptor and closes it when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { reset(); }

    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // Without this check a self-move would close the descriptor it is meant to keep.
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Also runs on empty and moved-from objects, where fd_ is -1.
    void reset();

private:
    int fd_ = -1;
};

}  // namespace kelvary
