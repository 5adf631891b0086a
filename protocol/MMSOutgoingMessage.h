#pragma once

#include "MMSMessage.h"

#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace mms {

class DataOutputStream;

// A message being built: writes append to the current part, endPart closes it.
// The current part is always a part of the frame, also when empty, unless nothing at all
// was ever written.
class MMSOutgoingMessage : public MMSMessage {
public:
    MMSOutgoingMessage(std::int32_t type, std::int32_t status);

    std::int32_t getType() const override { return type_; }
    std::int32_t getStatus() const override { return status_; }
    std::int32_t getPartCount() const override;
    Bytes getPart(std::int32_t index) const override;

    MMSOutgoingMessage& writeByte(std::int32_t value);
    MMSOutgoingMessage& writeShort(std::int32_t value);
    MMSOutgoingMessage& writeInt(std::int32_t value);
    MMSOutgoingMessage& writeBytes(const Bytes& bytes);
    // The text's characters as 8-bit codes followed by a zero byte.
    MMSOutgoingMessage& writeString(std::string_view text);
    MMSOutgoingMessage& endPart();

    // Writes the whole frame; may be called more than once and writes the same frame each time.
    void writeTo(DataOutputStream& out) const;
    // The frame as bytes, exactly as writeTo sends it.
    Bytes toFrame() const;

protected:
    const char* className() const override { return "MMSOutgoingMessage"; }

private:
    static constexpr std::size_t FIRST_PART_CAPACITY = 32;
    static constexpr std::size_t FIRST_PARTS_CAPACITY = 10;

    std::size_t totalLocked() const;
    void append(const std::uint8_t* data, std::size_t size);

    std::int32_t type_;
    std::int32_t status_;
    mutable std::mutex mutex_;
    Bytes current_;
    std::vector<Bytes> finished_;
};

}  // namespace mms
