/*
 * Parses one length-prefixed frame into a message and gives out copies of its parts. The parser
 * keeps a running count of the bytes the length word still allows and checks every size against it
 * before allocating.
 */
#include "MMSIncomingMessage.h"

#include "DataInputStream.h"
#include "MMSException.h"
#include "MessageTypes.h"

#include <stdexcept>

namespace mms {

// Works by index on a copy and leaves the read cursor where it is.
Bytes MMSIncomingMessage::getPart(std::int32_t index) const
{
    if (index < 0 || index >= getPartCount())
        throw std::out_of_range("No part " + std::to_string(index));
    return in_.parts()[static_cast<std::size_t>(index)];
}

}  // namespace mms

namespace mms {

namespace {

void expect(bool condition, const std::string& what)
{
    if (!condition)
        throw MMSException(what);
}

}  // namespace

MMSIncomingMessage MMSIncomingMessage::readFrom(DataInputStream& in)
{
    const std::int32_t length = in.readInt();
    expect(length >= MIN_FRAME_LENGTH,
           "Impossibly small response packet size (" + std::to_string(length) + " bytes)");
    expect(length <= MAX_FRAME_LENGTH, "Impossibly large response packet size (" + std::to_string(length) + " bytes)");
    const std::int32_t type = in.readInt();
    const std::int32_t status = in.readInt();
    const std::int32_t count = in.readInt();
    expect(count >= 0, "Negative part count (" + std::to_string(count) + ")");
    // Every part costs at least its length word, so the count alone can be checked first.
    std::int64_t left = std::int64_t{length} - MIN_FRAME_LENGTH;
    // Widened to 64 bits because a count near the 32-bit maximum would overflow when multiplied by
    // 4.
    expect(std::int64_t{count} * 4 <= left, "Part count " + std::to_string(count) + " does not fit the frame");
    std::vector<Bytes> parts(static_cast<std::size_t>(count));
    for (Bytes& part : parts) {
        const std::int32_t size = in.readInt();
        left -= 4;
        expect(size >= 0, "Negative part length (" + std::to_string(size) + ")");
        // An earlier part may have used up the room for this length word, leaving a negative
        // remainder that even size 0 fails. With length 28 and two parts, left starts at 12; a
        // first part of 8 bytes brings it to 0, and the second length word to -4.
        expect(size <= left, "Part of " + std::to_string(size) + " bytes does not fit the frame");
        part.resize(static_cast<std::size_t>(size));
        in.readFully(part.data(), part.size());
        left -= size;
    }
    // Bytes left over here would otherwise be taken for the header of the next frame.
    expect(left == 0, "Frame length " + std::to_string(length) + " does not match its parts");
    return MMSIncomingMessage(type, status, std::move(parts));
}

}  // namespace mms
