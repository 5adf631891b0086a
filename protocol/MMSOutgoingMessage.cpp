/*
 * Builds a message part by part and serialises it as a frame. Writes append to the open part,
 * endPart moves it to the finished list, and writeTo sends the header followed by each part with
 * its length word. One mutex guards the parts, so single calls are atomic, but a chain of them is
 * not: another thread's bytes can land in between.
 */
#include "MMSOutgoingMessage.h"

#include "DataOutputStream.h"
#include "MMSException.h"
#include "MessageTypes.h"
#include "OutputStream.h"

#include <stdexcept>

namespace mms {

namespace {

// Collects a frame in memory through the same writer that sends it.
class ByteSink : public OutputStream {
public:
    void write(const std::uint8_t* data, std::size_t size) override { bytes.insert(bytes.end(), data, data + size); }
    void flush() override {}
    Bytes bytes;
};

}  // namespace

MMSOutgoingMessage::MMSOutgoingMessage(std::int32_t type, std::int32_t status) : type_(type), status_(status)
{
    current_.reserve(FIRST_PART_CAPACITY);
    finished_.reserve(FIRST_PARTS_CAPACITY);
}

// The caller must hold mutex_, which is not recursive. The sum includes a length word for each
// finished part but none for the current one, and it is 0 only if nothing was written and no part
// was ended.
std::size_t MMSOutgoingMessage::totalLocked() const
{
    std::size_t total = current_.size();
    for (const Bytes& part : finished_)
        total += 4 + part.size();
    return total;
}

std::int32_t MMSOutgoingMessage::getPartCount() const
{
    const std::lock_guard lock(mutex_);
    // The open part counts even when empty: writeInt followed by endPart gives two parts, the
    // second with no bytes.
    return totalLocked() == 0 ? 0 : static_cast<std::int32_t>(finished_.size() + 1);
}

Bytes MMSOutgoingMessage::getPart(std::int32_t index) const
{
    const std::lock_guard lock(mutex_);
    if (index >= 0 && static_cast<std::size_t>(index) < finished_.size())
        return finished_[static_cast<std::size_t>(index)];
    // A negative index becomes a huge unsigned value here, so it fails the comparison and reaches
    // the throw.
    if (static_cast<std::size_t>(index) == finished_.size() && totalLocked() != 0)
        return current_;
    throw std::out_of_range("No part " + std::to_string(index));
}

void MMSOutgoingMessage::append(const std::uint8_t* data, std::size_t size)
{
    const std::lock_guard lock(mutex_);
    current_.insert(current_.end(), data, data + size);
}

MMSOutgoingMessage& MMSOutgoingMessage::writeByte(std::int32_t value)
{
    // Only the low 8 bits are kept: 300 is sent as 44.
    const auto byte = static_cast<std::uint8_t>(value);
    append(&byte, 1);
    return *this;
}

MMSOutgoingMessage& MMSOutgoingMessage::writeShort(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // High byte first, low 16 bits only: -2 becomes FF FE and 70000 becomes 11 70, which reads
    // back as 4464.
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
    append(bytes, sizeof bytes);
    return *this;
}

MMSOutgoingMessage& MMSOutgoingMessage::writeInt(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                                   static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
    append(bytes, sizeof bytes);
    return *this;
}

MMSOutgoingMessage& MMSOutgoingMessage::writeBytes(const Bytes& bytes)
{
    append(bytes.data(), bytes.size());
    return *this;
}

MMSOutgoingMessage& MMSOutgoingMessage::writeString(std::string_view text)
{
    // Locks for itself rather than calling append twice, so that no other write can slip between
    // the text and its zero byte.
    const std::lock_guard lock(mutex_);
    current_.insert(current_.end(), text.begin(), text.end());
    current_.push_back(0);
    return *this;
}

MMSOutgoingMessage& MMSOutgoingMessage::endPart()
{
    const std::lock_guard lock(mutex_);
    // Hands the bytes over without copying. The reserved storage goes with them, so the next part
    // reserves its own.
    finished_.push_back(std::move(current_));
    current_ = Bytes();
    current_.reserve(FIRST_PART_CAPACITY);
    return *this;
}

void MMSOutgoingMessage::writeTo(DataOutputStream& out) const
{
    const std::lock_guard lock(mutex_);
    const std::size_t total = totalLocked();
    // Tested before the first byte goes out, so a refused message leaves the stream untouched.
    if (total + MIN_FRAME_LENGTH > static_cast<std::size_t>(MAX_FRAME_LENGTH))
        throw MMSException("Message too large to send (" + std::to_string(total) + " bytes)");
    if (total == 0) {
        // Nothing was ever written: a bare header without parts.
        out.writeInt(MIN_FRAME_LENGTH);
        out.writeInt(type_);
        out.writeInt(status_);
        out.writeInt(0);
        return;
    }
    // The header, then a length word for every part: the finished ones and the current one.
    out.writeInt(static_cast<std::int32_t>(total) + 20);
    // The 20 added to the total is the 16-byte header plus the current part's length word. An int,
    // endPart and a short give a total of 4 + 4 + 2 = 10 and a length word of 30.
    out.writeInt(type_);
    out.writeInt(status_);
    out.writeInt(static_cast<std::int32_t>(finished_.size() + 1));
    for (const Bytes& part : finished_) {
        out.writeInt(static_cast<std::int32_t>(part.size()));
        out.write(part.data(), part.size());
    }
    out.writeInt(static_cast<std::int32_t>(current_.size()));
    out.write(current_.data(), current_.size());
}

Bytes MMSOutgoingMessage::toFrame() const
{
    ByteSink sink;
    DataOutputStream out(sink);
    writeTo(out);
    // A member of a local object is not moved implicitly, so without std::move the whole frame
    // would be copied.
    return std::move(sink.bytes);
}

}  // namespace mms
