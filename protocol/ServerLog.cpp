/*
 * Forwards the static logging calls to a single process-wide buffer.
 */
#include "ServerLog.h"

#include "LogBuffer.h"

#include <cstdlib>
#include <unistd.h>

namespace mms {

namespace {

// constinit rules out run-time initialisation, so static constructors elsewhere can already log.
constinit LogBuffer buffer;

}  // namespace

void ServerLog::setLogStream(std::FILE* stream) { buffer.setDescriptor(::fileno(stream)); }

void ServerLog::log(std::string_view line) { buffer.append(line); }

void ServerLog::error(std::string_view line) { buffer.appendUnbuffered(STDERR_FILENO, line); }

void ServerLog::flush() { buffer.flush(); }

void ServerLog::flushFromSignal() noexcept { buffer.flushFromSignal(); }

void endProcess(int code)
{
    // _Exit runs no exit handlers or destructors, so lines still buffered would be lost.
    ServerLog::flush();
    std::_Exit(code);
}

}  // namespace mms
