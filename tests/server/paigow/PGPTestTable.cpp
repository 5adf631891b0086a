/*
 * Builds the client's Pai Gow requests and turns the server's replies into PGPReply values that
 * tests can compare. Each request puts its code in the first part and any bet, cards or client
 * version in the second, then goes out through exchange. On the way back parseReply reads the code
 * first, because the code and the number of parts decide which fields follow. The pgp helper
 * translates readable card names into the byte codes used in both directions.
 */
#include "PGPTestTable.h"

#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace kelvary_testing {

namespace {

constexpr std::size_t HAND = 7;
constexpr std::uint8_t CLIENT_SPLIT_END = 0xFF;

}  // namespace

PGPReply PGPTestTable::parseReply(mms::MMSIncomingMessage message) const
{
    PGPReply reply;
    reply.status = message.getStatus();
    reply.partCount = message.getPartCount();
    reply.firstPartSize = message.getPart(0).size();
    reply.code = message.readInt();
    // A reply of only its code, such as a refusal, has nothing more to read; the remaining fields
    // keep their zero defaults and the cards stay empty.
    if (reply.partCount < 2)
        return reply;
    reply.secondPartSize = message.getPart(1).size();
    message.nextPart();
    for (std::size_t index = 0; index < HAND; ++index)
        reply.cards.push_back(static_cast<std::uint8_t>(message.readByte()));
    EXPECT_EQ(message.readByte(), 0) << "the cards end with a 0 byte";
    // Both long replies start with seven cards and a 0 byte, so only the code tells a round number
    // from a net win with two outcomes. Reading in any other order would shift every later field.
    if (reply.code == PGP_ROUND) {
        reply.round = message.readInt();
    } else {
        reply.net = message.readInt();
        reply.highWon = message.readByte();
        reply.lowWon = message.readByte();
    }
    return reply;
}

PGPOutcome PGPTestTable::send(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    return exchange(request);
}

PGPOutcome PGPTestTable::start()
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    writeClientVersion(request.writeInt(PGP_START).endPart());
    return exchange(request);
}

PGPOutcome PGPTestTable::deal(std::int32_t bet)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(PGP_ROUND).endPart().writeInt(bet);
    return exchange(request);
}

PGPOutcome PGPTestTable::split(const std::vector<std::uint8_t>& cards)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(PGP_SPLIT).endPart().writeBytes(cards);
    // Only a full split gets the closing byte. A shorter one goes out bare, so that six cards
    // arrive as six bytes and the end mark cannot be taken for a seventh card.
    if (cards.size() == HAND)
        request.writeByte(CLIENT_SPLIT_END);
    return exchange(request);
}

PGPOutcome PGPTestTable::stackDeck(const std::vector<std::uint8_t>& cards)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(PGP_STACK_DECK).endPart().writeBytes(cards);
    return exchange(request);
}

std::vector<std::uint8_t> pgp(const std::string& cards)
{
    static const std::string RANKS = "23456789TJQKA";
    static const std::string SUITS = "DHCS";
    constexpr std::uint8_t JOKER = 0x40;
    std::vector<std::uint8_t> codes;
    std::istringstream words(cards);
    for (std::string card; words >> card;) {
        if (card == "JK") {
            codes.push_back(JOKER);
            continue;
        }
        const auto rank = RANKS.find(card.at(0));
        const auto suit = SUITS.find(card.at(1));
        // A word of one character has already thrown std::out_of_range at card.at(1); this catches
        // longer words and unknown ranks or suits.
        if (card.size() != 2 || rank == std::string::npos || suit == std::string::npos)
            throw std::invalid_argument("no card: " + card);
        // Each suit takes a block of 13 codes: 2D is 0 × 13 + 0 = 0, TC is 2 × 13 + 8 = 34 and AS
        // is 3 × 13 + 12 = 51.
        codes.push_back(static_cast<std::uint8_t>(suit * RANKS.size() + rank));
    }
    return codes;
}

}  // namespace kelvary_testing
