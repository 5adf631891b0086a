#pragma once

#include "MMSMessage.h"
#include "MMSMessageInputStream.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mms {

class DataInputStream;

// A received message: its parts as they arrived and a read cursor over them.
class MMSIncomingMessage : public MMSMessage {
public:
    MMSIncomingMessage(std::int32_t type, std::int32_t status, std::vector<Bytes> parts)
        : type_(type), status_(status), in_(std::move(parts)) {}

    std::int32_t getType() const override { return type_; }
    std::int32_t getStatus() const override { return status_; }
    std::int32_t getPartCount() const override { return static_cast<std::int32_t>(in_.parts().size()); }
    Bytes getPart(std::int32_t index) const override;

    // Reads one frame. A length word below 16 or above the frame limit, a negative count or
    // length, or parts that do not fill the length word exactly raise MMSException; a stream
    // that ends inside the frame raises EndOfDataException.
    static MMSIncomingMessage readFrom(DataInputStream& in);
    const std::vector<Bytes>& parts() const { return in_.parts(); }

    int read() { return in_.read(); }
    std::int8_t readByte() { return in_.readByte(); }
    std::int16_t readShort() { return in_.readShort(); }
    std::int32_t readInt() { return in_.readInt(); }
    void readFully(std::uint8_t* buffer, std::size_t size) { in_.readFully(buffer, size); }
    std::string readString(int maxLength = -1) { return in_.readString(maxLength); }
    void nextPart() { in_.nextPart(); }
    const MMSMessageInputStream& cursor() const { return in_; }

protected:
    const char* className() const override { return "MMSIncomingMessage"; }

private:
    std::int32_t type_;
    std::int32_t status_;
    MMSMessageInputStream in_;
};

}  // namespace mms
