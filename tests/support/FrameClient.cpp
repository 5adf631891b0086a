#include "FrameClient.h"
#include "MemoryInput.h"

#include "DataInputStream.h"
#include "MMSException.h"
#include "MessageTypes.h"

#include <algorithm>
#include <stdexcept>

namespace testing_support {

namespace {

ChildProcess::Options childOptions(const FrameClient::Options& options)
{
    ChildProcess::Options child;
    child.stderrPath = options.stderrPath;
    if (options.seed)
        child.environment.emplace_back("KELVARY_SEED", std::to_string(*options.seed));
    return child;
}

std::int32_t bigEndian(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return static_cast<std::int32_t>((std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]});
}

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
    std::vector<unsigned char> frame = process_.read(4, timeout);
    if (frame.size() < 4)
        return std::nullopt;
    const std::int32_t length = bigEndian(frame, 0);
    if (length < mms::MIN_FRAME_LENGTH || length > mms::MAX_FRAME_LENGTH)
        throw std::runtime_error("bad frame length " + std::to_string(length));
    const auto rest = process_.read(static_cast<std::size_t>(length) - 4, timeout);
    if (rest.size() != static_cast<std::size_t>(length) - 4)
        return std::nullopt;
    frame.insert(frame.end(), rest.begin(), rest.end());
    testing_support::MemoryInput input(frame);
    mms::DataInputStream in(input);
    return mms::MMSIncomingMessage::readFrom(in);
}

mms::MMSIncomingMessage FrameClient::request(const mms::MMSOutgoingMessage& request, std::int32_t replyType,
                                             std::vector<mms::MMSIncomingMessage>* skipped)
{
    send(request);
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
