#pragma once

#include <cstdint>

namespace zvt {

// Why a NOG stream stopped early, for whoever turns it into a report. The decoder itself
// reports nothing: a stream that fails simply ends, keeping what it delivered.
enum class NogStatus : std::uint8_t {
    Ok,               // nothing wrong (so far)
    MissingHeader,    // the frame count could not be read: the stream is empty
    TruncatedPacket,  // the file ended inside a packet or its length
    OversizedPacket,  // a packet declared more than 1024 bytes
    MissingPackets,   // the packets ended before the frame count was reached
    SeekFailed,       // a rewind could not return to the first packet
};

}  // namespace zvt
