/*
 * Writes and reads the blackjack messages. A game request starts with a 16-byte header of code,
 * two amounts, card count and hand index, and some carry a second part with start values or cards.
 * read() takes the same layout apart and returns nothing when the header is not complete.
 */
#include "BJMessages.h"

#include "MMSException.h"
#include "MessageTypes.h"

namespace blackjack {

namespace {

// Three 4-byte numbers and two 2-byte ones: 12 + 4.
constexpr std::size_t kHeaderSize = 16;

mms::MMSOutgoingMessage& header(mms::MMSOutgoingMessage& message, BJCode code, std::int32_t amountA,
                                std::int32_t amountB, std::int16_t cardCount, std::int16_t handIndex)
{
    return message.writeInt(static_cast<std::int32_t>(code))
        .writeInt(amountA)
        .writeInt(amountB)
        .writeShort(cardCount)
        .writeShort(handIndex);
}

}  // namespace

std::unique_ptr<mms::MMSOutgoingMessage> BJMessages::request(BJCode code, std::int32_t amountA, std::int32_t amountB, std::int16_t handIndex)
{
    auto message = std::make_unique<mms::MMSOutgoingMessage>(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    header(*message, code, amountA, amountB, 0, handIndex);
    return message;
}

std::unique_ptr<mms::MMSOutgoingMessage> BJMessages::start(std::int32_t variation)
{
    std::unique_ptr<mms::MMSOutgoingMessage> message = request(BJCode::Start);
    message->endPart();
    // The six start values; only the third, the variation, is read by the server.
    const std::int32_t values[] = {0, 1, variation, 0, 1, 0};
    for (const std::int32_t value : values)
        message->writeShort(value);
    return message;
}

std::unique_ptr<mms::MMSOutgoingMessage> BJMessages::betLimits(std::int32_t variation)
{
    auto message = std::make_unique<mms::MMSOutgoingMessage>(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
    // Not the game header: this request has its own layout, with the game and the variation as the
    // first two short values.
    message->writeInt(0).writeInt(0).writeShort(kBlackjackGame).writeShort(variation).writeShort(0).writeShort(0);
    return message;
}

std::unique_ptr<mms::MMSOutgoingMessage> BJMessages::stackDeck(const std::vector<std::uint8_t>& cards)
{
    auto message = std::make_unique<mms::MMSOutgoingMessage>(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    // The count travels as 16 bits, so the list may hold at most 32767 cards.
    header(*message, BJCode::StackDeck, 0, 0, static_cast<std::int16_t>(cards.size()), 0);
    message->endPart();
    message->writeBytes(mms::Bytes(cards.begin(), cards.end()));
    return message;
}

std::optional<BJReply> BJMessages::read(const mms::MMSIncomingMessage& message)
{
    // With 16 bytes present, the five header reads below cannot run past the part.
    if (message.getPartCount() < 1 || message.parts()[0].size() < kHeaderSize)
        return std::nullopt;
    // Reading moves a position within the message, so a second message over the same parts is read
    // and the caller's const one stays untouched.
    mms::MMSIncomingMessage in(message.getType(), message.getStatus(), message.parts());
    BJReply reply;
    reply.status = message.getStatus();
    reply.code = in.readInt();
    reply.amountA = in.readInt();
    reply.amountB = in.readInt();
    // A zero or negative count leaves the card list empty.
    const std::int16_t cardCount = in.readShort();
    reply.handIndex = in.readShort();
    if (message.getPartCount() < 2)
        return reply;
    in.nextPart();
    try {
        // The round reply uses its second part for the id instead of cards; if the read throws,
        // roundId stays empty.
        if (reply.code == static_cast<std::int32_t>(BJCode::Round)) {
            reply.roundId = static_cast<std::uint32_t>(in.readInt());
        } else {
            for (std::int16_t i = 0; i < cardCount; ++i)
                reply.cards.push_back(static_cast<std::uint8_t>(in.readByte()));
        }
    } catch (const mms::EndOfDataException&) {
        // A second part shorter than its count: the cards that were there are kept.
    }
    return reply;
}

}  // namespace blackjack
