/*
 * Closes the held descriptor, if any, and marks it gone with -1, so a second reset does nothing.
 */
#include "FileDescriptor.h"

#include <unistd.h>

namespace kelvary {

void FileDescriptor::reset()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace kelvary
