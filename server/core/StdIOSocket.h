#pragma once

#include "FdStreams.h"
#include "FileDescriptor.h"
#include "Socket.h"

namespace kelvary {

// The process's standard input and output as the connection's socket. Frames get a private
// copy of the real standard output; descriptor 1 then points at standard error, so that a
// stray print can never corrupt the frame stream.
class StdIOSocket : public mms::Socket {
public:
    StdIOSocket();

    mms::InputStream& getInputStream() override { return in_; }
    mms::OutputStream& getOutputStream() override { return out_; }
    // Closing the standard streams ends the process.
    void close() override;

private:
    FileDescriptor frames_;
    FdInputStream in_;
    FdOutputStream out_;
};

}  // namespace kelvary
