/*
 * Builds exact-size reads on a stream that may return fewer bytes than asked; the value readers
 * all go through readFully.
 */
#include "DataInputStream.h"

#include "MMSException.h"

namespace mms {

void DataInputStream::readFully(std::uint8_t* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const std::size_t got = in_.read(buffer + done, size - done);
        // Zero means the end of the stream, even after part of the buffer was filled. A request
        // for size 0 never gets here.
        if (got == 0)
            throw EndOfDataException();
        done += got;
    }
}

std::uint8_t DataInputStream::readUnsignedByte()
{
    std::uint8_t byte = 0;
    readFully(&byte, 1);
    return byte;
}

std::int32_t DataInputStream::readInt()
{
    std::uint8_t bytes[4];
    readFully(bytes, sizeof bytes);
    // Widened before shifting, so a high first byte cannot overflow a signed int. Bytes 00 00 01
    // 02 give 258.
    const std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return static_cast<std::int32_t>(value);
}

}  // namespace mms
