#include "InProcessCasino.h"

namespace kelvary_testing {

InProcessCasino::InProcessCasino() : sender_(recorder_), dispatcher_(sender_) {}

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
