/*
 * Talks to a `kelvary` child process in whole frames, written to its input and read from its
 * output. The constructor sends the start byte and, if asked, consumes the Hello, so that the
 * first receive afterwards yields a later message. request and deliverUntil are loops over
 * receive, and each frame they read is used up.
 */
#include "FrameClient.h"
#include "FrameReading.h"

#include "DataInputStream.h"
#include "MMSException.h"
#include "MessageTypes.h"

#include <algorithm>
#include <stdexcept>

namespace testing_support {

namespace {

// Without a seed the variable is not added, and the child sees whatever the test's own environment
// holds.
ChildProcess::Options childOptions(const FrameClient::Options& options)
{
    ChildProcess::Options child;
    child.stderrPath = options.stderrPath;
    if (options.seed)
        child.environment.emplace_back("KELVARY_SEED", std::to_string(*options.seed));
    return child;
}

// Writes the most significant byte first: 258 becomes 0, 0, 1, 2. The unsigned copy gives negative
// values their two's complement bytes.
void appendInt(std::vector<unsigned char>& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

}  // namespace

FrameClient::FrameClient(const Options& options)
    : process_(runtimePath("kelvary"), {"-"}, childOptions(options))
{
    if (options.sendStartByte)
        sendRaw({mms::START_BYTE});
    if (options.sendStartByte && options.expectHello) {
        const auto hello = receive();
        if (!hello || hello->getType() != mms::MMS_Hello)
            throw std::runtime_error("Kelvary sent no Hello");
    }
}

void FrameClient::send(const mms::MMSOutgoingMessage& message) { sendRaw(message.toFrame()); }

void FrameClient::sendRaw(const std::vector<unsigned char>& bytes)
{
    if (!process_.write(bytes))
        throw std::runtime_error("Kelvary's input is closed");
}

std::optional<mms::MMSIncomingMessage> FrameClient::receive(std::chrono::milliseconds timeout)
{
    // A frame takes two reads, one for the length and one for the rest, and each gets the full
    // timeout.
    return receiveFrame([&](std::size_t size) { return process_.read(size, timeout); });
}

bool FrameClient::deliverUntil(const std::function<bool()>& reached,
                               const std::function<void(const mms::MMSIncomingMessage&)>& handle)
{
    // The condition is tested before each read, so nothing is consumed when it already holds.
    while (!reached()) {
        const std::optional<mms::MMSIncomingMessage> message = receive(std::chrono::seconds(5));
        if (!message)
            return false;
        handle(*message);
    }
    return true;
}

std::int32_t FrameClient::bankTotal(const mms::MMSIncomingMessage& message)
{
    // Reading moves a message's position, so a fresh message is built from the same parts and the
    // caller can still read its own from the start.
    mms::MMSIncomingMessage in(message.getType(), message.getStatus(), message.parts());
    in.readInt();
    in.readInt();
    // The third and fourth integers are the ones added. The third is read in a statement of its
    // own because C++ does not fix the order in which the operands of + are evaluated.
    const std::int32_t winnings = in.readInt();
    return winnings + in.readInt();
}

mms::MMSIncomingMessage FrameClient::request(const mms::MMSOutgoingMessage& request, std::int32_t replyType,
                                             std::vector<mms::MMSIncomingMessage>* skipped)
{
    send(request);
    // The time limit starts anew for each frame, so a steady flow of other types can keep this
    // waiting longer than one timeout.
    for (;;) {
        auto reply = receive();
        if (!reply)
            throw std::runtime_error("no reply of type " + std::to_string(replyType));
        if (reply->getType() == replyType)
            return std::move(*reply);
        if (skipped)
            skipped->push_back(std::move(*reply));
    }
}

std::vector<unsigned char> rawFrame(std::int32_t length, std::int32_t type, std::int32_t status,
                                    const std::vector<std::vector<unsigned char>>& parts)
{
    std::vector<unsigned char> bytes;
    // The length is written as given, so it may contradict the content, while the part count and
    // sizes are real. A matching length counts its own four bytes too: one part of 3 bytes needs
    // 16 + 4 + 3 = 23.
    appendInt(bytes, length);
    appendInt(bytes, type);
    appendInt(bytes, status);
    appendInt(bytes, static_cast<std::int32_t>(parts.size()));
    for (const auto& part : parts) {
        appendInt(bytes, static_cast<std::int32_t>(part.size()));
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

}  // namespace testing_support
