/*
 * Turns a flat run of fuzz bytes into a random seed and a series of casino messages, and packs
 * real messages back into the same form. The constructor takes the seed first, and each call of
 * next() goes on from the read position the last one left. Both directions share the type table
 * and limits of the class, so an encoded script decodes to the same types, statuses and parts.
 */
#include "CasinoFuzzInput.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace casinofuzz {

CasinoFuzzInput::CasinoFuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size)
{
    const auto high = take();
    const auto low = take();
    // High byte first, as encode() writes it: 0x12 0x34 gives 0x1234. A missing byte counts as
    // zero.
    seed_ = static_cast<std::uint16_t>((high.value_or(0) << 8) | low.value_or(0));
}

std::optional<std::uint8_t> CasinoFuzzInput::take()
{
    if (at_ >= size_)
        return std::nullopt;
    return data_[at_++];
}

std::optional<mms::MMSIncomingMessage> CasinoFuzzInput::next()
{
    const auto type = take();
    const auto status = take();
    const auto count = take();
    // Once take() has run out it stays empty, so a count proves that type and status were read too
    // and may be dereferenced below.
    if (!count)
        return std::nullopt;
    std::vector<mms::Bytes> parts(*count);
    for (mms::Bytes& part : parts) {
        const auto length = take();
        if (!length || size_ - at_ < *length)
            return std::nullopt;
        part.assign(data_ + at_, data_ + at_ + *length);
        at_ += *length;
    }
    return mms::MMSIncomingMessage(TYPES[*type % TYPES.size()], *status % STATUSES, std::move(parts));
}

std::vector<std::uint8_t> CasinoFuzzInput::encode(std::uint16_t seed, const std::vector<const mms::MMSMessage*>& messages)
{
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed)};
    for (const mms::MMSMessage* message : messages) {
        const auto selector = std::find(TYPES.begin(), TYPES.end(), message->getType());
        if (selector == TYPES.end())
            throw std::invalid_argument("no selector for type " + std::to_string(message->getType()));
        if (message->getStatus() < 0 || message->getStatus() >= STATUSES)
            throw std::invalid_argument("no selector for status " + std::to_string(message->getStatus()));
        if (static_cast<std::size_t>(message->getPartCount()) > LONGEST_PART)
            throw std::invalid_argument("too many parts");
        // The first match is written: type 4 becomes 2, and next() gets type 4 back from 2 % 16.
        bytes.push_back(static_cast<std::uint8_t>(selector - TYPES.begin()));
        bytes.push_back(static_cast<std::uint8_t>(message->getStatus()));
        bytes.push_back(static_cast<std::uint8_t>(message->getPartCount()));
        for (std::int32_t index = 0; index < message->getPartCount(); ++index) {
            const mms::Bytes part = message->getPart(index);
            if (part.size() > LONGEST_PART)
                throw std::invalid_argument("part longer than 255 bytes");
            bytes.push_back(static_cast<std::uint8_t>(part.size()));
            bytes.insert(bytes.end(), part.begin(), part.end());
        }
    }
    return bytes;
}

}  // namespace casinofuzz
