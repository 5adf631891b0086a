/*
 * Claims the real standard output for frames and wires both streams to their descriptors.
 */
#include "StdIOSocket.h"

#include "ServerLog.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace kelvary {

namespace {

int takeStandardOutput()
{
    // The copy must come first, since dup2 then replaces what descriptor 1 refers to.
    const int copy = ::dup(STDOUT_FILENO);
    if (copy < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        throw std::system_error(errno, std::generic_category(), "standard output");
    return copy;
}

}  // namespace

StdIOSocket::StdIOSocket() : frames_(takeStandardOutput()), in_(STDIN_FILENO), out_(frames_.get()) {}

void StdIOSocket::close() { mms::endProcess(0); }

}  // namespace kelvary
