/*
 * Reads big-endian numbers and zero-terminated text from the current part of a message. The
 * numeric reads go through readFully, which checks the remaining bytes first, while text is read
 * byte by byte and accepts the end of the part as its end.
 */
#include "MMSMessageInputStream.h"

#include "MMSException.h"

#include <cstring>

namespace mms {

std::size_t MMSMessageInputStream::remaining() const
{
    // The index may lie past the last part after nextPart; that counts as empty, not as an error.
    if (index_ >= parts_.size())
        return 0;
    return parts_[index_].size() - position_;
}

int MMSMessageInputStream::read()
{
    if (remaining() == 0)
        return -1;
    return parts_[index_][position_++];
}

void MMSMessageInputStream::readFully(std::uint8_t* buffer, std::size_t size)
{
    // Checked before anything is copied, so a failed read leaves the cursor in place.
    if (remaining() < size)
        throw EndOfDataException();
    // A zero-length read is allowed past the last part, where parts_[index_] would be out of
    // bounds.
    if (size > 0)
        std::memcpy(buffer, parts_[index_].data() + position_, size);
    position_ += size;
}

std::int8_t MMSMessageInputStream::readByte()
{
    std::uint8_t byte = 0;
    readFully(&byte, 1);
    return static_cast<std::int8_t>(byte);
}

std::int16_t MMSMessageInputStream::readShort()
{
    std::uint8_t bytes[2];
    readFully(bytes, sizeof bytes);
    return static_cast<std::int16_t>((bytes[0] << 8) | bytes[1]);
}

std::int32_t MMSMessageInputStream::readInt()
{
    std::uint8_t bytes[4];
    readFully(bytes, sizeof bytes);
    // Widened to unsigned before shifting, since a first byte of 0x80 or more would not fit a
    // signed int. Bytes 80 00 00 02 give MMS_Ping.
    return static_cast<std::int32_t>((std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                     (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]});
}

std::string MMSMessageInputStream::readString(int maxLength)
{
    std::string text;
    for (int byte = read(); byte > 0; byte = read()) {
        // Characters over the limit are still consumed: "abcdef" with limit 3 returns "abc" and
        // the next read starts after the zero byte.
        if (maxLength < 0 || static_cast<int>(text.size()) < maxLength)
            text.push_back(static_cast<char>(byte));
    }
    return text;
}

void MMSMessageInputStream::nextPart()
{
    ++index_;
    position_ = 0;
}

}  // namespace mms
