/*
 * Sends the server's log to /dev/null while an object lives, and to stderr afterwards.
 */
#include "SilencedLog.h"

#include "ServerLog.h"

namespace kelvary_testing {

SilencedLog::SilencedLog() : devNull_(std::fopen("/dev/null", "w")) { mms::ServerLog::setLogStream(devNull_.get()); }

// Switched before devNull_ closes its file, so the log is not left with a closed stream.
SilencedLog::~SilencedLog() { mms::ServerLog::setLogStream(stderr); }

}  // namespace kelvary_testing
