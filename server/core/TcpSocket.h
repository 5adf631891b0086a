/*
 * Owns one connection descriptor and lends it to an input and an output stream.
 */
#pragma once

#include "FdStreams.h"
#include "FileDescriptor.h"
#include "Socket.h"

namespace kelvary {

// An accepted TCP connection.
class TcpSocket : public mms::Socket {
public:
    explicit TcpSocket(FileDescriptor fd) : fd_(std::move(fd)), in_(fd_.get()), out_(fd_.get()) {}

    mms::InputStream& getInputStream() override { return in_; }
    mms::OutputStream& getOutputStream() override { return out_; }
    void close() override { fd_.reset(); }

private:
    // Must stay declared before the streams: members initialise in this order, and both streams
    // are built from its descriptor.
    FileDescriptor fd_;
    FdInputStream in_;
    FdOutputStream out_;
};

}  // namespace kelvary
