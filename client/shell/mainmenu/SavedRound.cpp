/*
 * Decodes the saved-round answer with a second message object as reader, because reading moves a
 * position and the message passed in is const.
 */
#include "mainmenu/SavedRound.h"

#include "MMSException.h"
#include "MMSIncomingMessage.h"
#include "MessageTypes.h"

namespace tabrina {

namespace {

constexpr std::size_t kPartCount = 3;

}  // namespace

std::optional<SavedRound> SavedRound::read(const mms::MMSIncomingMessage& message)
{
    if (message.getType() != kType || message.getStatus() != mms::STATUS_ACK ||
        message.parts().size() < kPartCount)
        return std::nullopt;
    mms::MMSIncomingMessage reader(message.getType(), message.getStatus(), message.parts());
    try {
        SavedRound saved;
        // This read is dropped: it only steps over bytes 0 to 3 so that the next one meets the
        // variation.
        reader.readInt();
        saved.variation = static_cast<std::uint16_t>(reader.readShort());
        reader.nextPart();
        // The cast keeps the low 16 bits, so 65541 becomes 5.
        saved.code = static_cast<std::uint16_t>(reader.readInt());
        reader.nextPart();
        saved.round = reader.readInt();
        return saved;
    } catch (const mms::EndOfDataException&) {
        return std::nullopt;
    }
}

}  // namespace tabrina
