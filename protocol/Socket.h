#pragma once

#include "InputStream.h"
#include "OutputStream.h"

namespace mms {

// What a connection needs of its transport: two streams and a way to close it.
class Socket {
public:
    virtual ~Socket() = default;

    virtual InputStream& getInputStream() = 0;
    virtual OutputStream& getOutputStream() = 0;
    virtual void close() = 0;
};

}  // namespace mms
