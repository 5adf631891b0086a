/*
 * Sends each request with a ping behind it and collects messages until that ping's answer arrives,
 * so a request that causes no reply still ends.
 */
#include "PipeCasino.h"

#include "MessageTypes.h"

#include <stdexcept>

namespace kelvary_testing {

namespace {

testing_support::FrameClient::Options seeded(std::uint64_t seed, const std::string& stderrPath)
{
    testing_support::FrameClient::Options options;
    options.seed = seed;
    options.stderrPath = stderrPath;
    return options;
}

}  // namespace

PipeCasino::PipeCasino(std::uint64_t seed, const std::string& stderrPath) : client_(seeded(seed, stderrPath)) {}

std::vector<mms::MMSIncomingMessage> PipeCasino::exchange(const mms::MMSOutgoingMessage& request)
{
    client_.send(request);
    client_.send(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST));
    // A ping request has its own answer before the marker's.
    int answersBeforeMarker = request.getType() == mms::VEXO_Ping ? 1 : 0;
    std::vector<mms::MMSIncomingMessage> caused;
    for (;;) {
        auto message = client_.receive();
        if (!message)
            throw std::runtime_error("Kelvary stopped answering");
        const bool pingAnswer = message->getType() == mms::VEXO_Ping && message->getStatus() == mms::STATUS_ACK;
        // The marker's answer ends the loop and is not returned. For a ping request the counter
        // starts at 1, so the first answer is kept and the second one ends it. Other messages
        // leave the counter alone, because && skips the decrement.
        if (pingAnswer && answersBeforeMarker-- == 0)
            return caused;
        caused.push_back(std::move(*message));
    }
}

}  // namespace kelvary_testing
