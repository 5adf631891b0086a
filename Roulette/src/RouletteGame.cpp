/*
 * Turns roulette bets and results into message fields and back. Fields are known by position
 * alone, so the order of the calls is the format: a result has the number, total paid and round in
 * its second part, and a spot and amount in each part after that. readResult gives nothing for a
 * message of fewer than two parts or a number outside 1 to 38.
 */
#include "RouletteGame.h"

#include "MessageTypes.h"

namespace roulette {

std::unique_ptr<mms::MMSOutgoingMessage> RouletteGame::startMessage(std::int16_t version, std::int16_t revision) const
{
    auto message = std::make_unique<mms::MMSOutgoingMessage>(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    message->writeInt(startCode()).endPart();
    // Version, revision, two words unused, a new game; then two bytes that carry nothing.
    message->writeShort(version).writeShort(revision).writeShort(0).writeShort(0).writeShort(1).writeShort(0);
    return message;
}

void RouletteGame::writeBet(mms::MMSOutgoingMessage& message, const tabrina::LayoutBets::Bet& bet) const
{
    message.writeInt(bet.spot).writeInt(bet.stake);
}

std::optional<tabrina::LayoutResult> RouletteGame::readResult(mms::MMSIncomingMessage& message) const
{
    if (message.getPartCount() < 2)
        return std::nullopt;
    tabrina::LayoutResult result;
    message.nextPart();
    const std::int32_t number = message.readInt();
    if (number < 1 || number > kNumbers)
        return std::nullopt;
    result.outcome = {number};
    result.totalPaid = message.readInt();
    result.round = static_cast<std::uint32_t>(message.readInt());
    // Parts count from 0 and part 1 was read above, so a message of 4 parts gives 2 returns.
    for (std::int32_t part = 2; part < message.getPartCount(); ++part) {
        message.nextPart();
        const std::int32_t spot = message.readInt();
        result.returns.push_back({spot, message.readInt()});
    }
    return result;
}

std::optional<tabrina::LayoutBets::Bet> RouletteGame::readRestoredBet(mms::MMSIncomingMessage& message) const
{
    const std::int32_t spot = message.readInt();
    return tabrina::LayoutBets::Bet{spot, message.readInt()};
}

}  // namespace roulette
