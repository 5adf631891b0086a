#pragma once

#include <stdexcept>
#include <string>

namespace mms {

// The message library's own error: a malformed frame or a protocol violation.
class MMSException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read ran past the end of a part or the stream ended inside a frame.
class EndOfDataException : public std::runtime_error {
public:
    EndOfDataException() : std::runtime_error("End of data") {}
    using std::runtime_error::runtime_error;
};

// getMessage waited for its time-out and found no message.
class ConnectionTimeOutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// getMessage found no message and cannot expect one: the connection has ended.
class ConnectionFailedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mms
