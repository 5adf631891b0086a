/*
 * Writes sic bo bets and reads sic bo results, with positions_ translating between table positions
 * and the engine's type and spot pairs. writeBet goes from position to pair, and readResult goes
 * from pair to position for each return. A result without a second part, or with a die outside 1
 * to 6, gives nothing.
 */
#include "SicboGame.h"

#include "MessageTypes.h"

namespace sicbo {

std::unique_ptr<mms::MMSOutgoingMessage> SicboGame::startMessage(std::int16_t version, std::int16_t revision) const
{
    auto message = std::make_unique<mms::MMSOutgoingMessage>(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    message->writeInt(startCode()).endPart();
    message->writeShort(version).writeShort(revision).writeShort(0).writeShort(0);
    return message;
}

void SicboGame::writeBet(mms::MMSOutgoingMessage& message, const tabrina::LayoutBets::Bet& bet) const
{
    const SicboPositions::Bet engineBet = positions_.betAt(bet.spot);
    message.writeInt(engineBet.type).writeInt(engineBet.spot).writeInt(bet.stake);
}

std::optional<tabrina::LayoutResult> SicboGame::readResult(mms::MMSIncomingMessage& message) const
{
    if (message.getPartCount() < 2)
        return std::nullopt;
    tabrina::LayoutResult result;
    message.nextPart();
    for (std::int32_t die = 0; die < kDice; ++die) {
        const std::int32_t face = message.readShort();
        if (face < 1 || face > kFaces)
            return std::nullopt;
        result.outcome.push_back(face);
    }
    // A fourth short stands between the dice and the total; leaving it unread would shift every
    // field after it.
    message.readShort();
    result.totalPaid = message.readInt();
    result.round = static_cast<std::uint32_t>(message.readInt());
    for (std::int32_t part = 2; part < message.getPartCount(); ++part) {
        message.nextPart();
        const std::int32_t type = message.readInt();
        const std::int32_t spot = message.readInt();
        const std::int32_t amount = message.readInt();
        // A pair with no position is dropped, but its three ints have been read all the same.
        if (const std::optional<std::int32_t> position = positions_.positionOf(type, spot))
            result.returns.push_back({*position, amount});
    }
    return result;
}

}  // namespace sicbo
