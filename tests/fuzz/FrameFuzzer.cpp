// Feeds arbitrary bytes to the frame reader, then reads every part with each reader operation.
#include "DataInputStream.h"
#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

class MemoryInput : public mms::InputStream {
public:
    MemoryInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t read(std::uint8_t* buffer, std::size_t size) override
    {
        // Hand out at most 7 bytes at a time: frames must survive short reads.
        const std::size_t count = std::min({size, size_ - at_, std::size_t{7}});
        std::copy_n(data_ + at_, count, buffer);
        at_ += count;
        return count;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void readEveryWay(mms::MMSIncomingMessage& message)
{
    for (std::int32_t i = 0; i < message.getPartCount(); ++i) {
        try {
            message.readString(5);
            message.readShort();
            message.readInt();
            message.readByte();
        } catch (const std::exception&) {
        }
        while (message.read() >= 0) {
        }
        message.nextPart();
    }
    message.toString();
    message.toLogString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryInput input(data, size);
    mms::DataInputStream in(input);
    for (;;) {
        try {
            mms::MMSIncomingMessage message = mms::MMSIncomingMessage::readFrom(in);
            // A frame that was read encodes back to the same parts (a lone empty part aside,
            // which an outgoing message writes as no part at all).
            mms::MMSOutgoingMessage copy(message.getType(), message.getStatus());
            for (std::int32_t i = 0; i < message.getPartCount(); ++i) {
                if (i > 0)
                    copy.endPart();
                copy.writeBytes(message.getPart(i));
            }
            const bool loneEmptyPart = message.getPartCount() == 1 && message.getPart(0).empty();
            if (!loneEmptyPart && copy.getPartCount() != message.getPartCount())
                std::abort();
            readEveryWay(message);
        } catch (const std::exception&) {
            return 0;
        }
    }
}
