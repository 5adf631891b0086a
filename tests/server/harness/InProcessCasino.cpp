#include "InProcessCasino.h"

#include "ServerLog.h"

namespace kelvary_testing {

namespace {

std::FILE* silencedLog()
{
    std::FILE* devNull = std::fopen("/dev/null", "w");
    mms::ServerLog::setLogStream(devNull);
    return devNull;
}

}  // namespace

InProcessCasino::InProcessCasino() : silence_(silencedLog()), sender_(recorder_), dispatcher_(sender_) {}

InProcessCasino::~InProcessCasino() { mms::ServerLog::setLogStream(stderr); }

std::vector<mms::MMSIncomingMessage> InProcessCasino::exchange(const mms::MMSOutgoingMessage& request)
{
    mms::MMSIncomingMessage incoming = MessageRecorder::received(request);
    try {
        dispatcher_.handleMessage(incoming);
    } catch (const std::exception&) {
        // The session loop logs such a failure and takes the next message.
    }
    return recorder_.take();
}

}  // namespace kelvary_testing
