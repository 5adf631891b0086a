#include "PGPTestTable.h"

#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace kelvary_testing {

namespace {

constexpr std::size_t HAND = 7;
constexpr std::uint8_t CLIENT_SPLIT_END = 0xFF;

PGPReply parseReply(mms::MMSIncomingMessage message)
{
    PGPReply reply;
    reply.status = message.getStatus();
    reply.partCount = message.getPartCount();
    reply.firstPartSize = message.getPart(0).size();
    reply.code = message.readInt();
    if (reply.partCount < 2)
        return reply;
    reply.secondPartSize = message.getPart(1).size();
    message.nextPart();
    for (std::size_t index = 0; index < HAND; ++index)
        reply.cards.push_back(static_cast<std::uint8_t>(message.readByte()));
    EXPECT_EQ(message.readByte(), 0) << "the cards end with a 0 byte";
    if (reply.code == PGP_ROUND) {
        reply.round = message.readInt();
    } else {
        reply.net = message.readInt();
        reply.highWon = message.readByte();
        reply.lowWon = message.readByte();
    }
    return reply;
}

bool isBalanceMessage(const mms::MMSIncomingMessage& message)
{
    if (message.getType() != mms::VEXO_Bank || message.getStatus() != mms::STATUS_ACK)
        return false;
    mms::MMSIncomingMessage reader = message;
    return reader.readInt() == mms::BANK_BALANCE;
}

}  // namespace

bool PGPOutcome::refused() const
{
    return std::any_of(replies.begin(), replies.end(),
                       [](const PGPReply& reply) { return reply.status == mms::STATUS_NAK; }) ||
           std::any_of(others.begin(), others.end(),
                       [](const mms::MMSIncomingMessage& message) { return message.getStatus() == mms::STATUS_NAK; });
}

const PGPReply& PGPOutcome::reply() const
{
    if (replies.size() != 1) {
        ADD_FAILURE() << replies.size() << " game replies where one was expected";
        static const PGPReply none;
        return none;
    }
    return replies.front();
}

PGPOutcome PGPTestTable::exchange(const mms::MMSOutgoingMessage& request)
{
    PGPOutcome outcome;
    for (mms::MMSIncomingMessage& message : link_.exchange(request)) {
        if (message.getType() == mms::VEXO_GameSpecific && message.getPartCount() > 0) {
            outcome.replies.push_back(parseReply(message));
        } else if (message.getType() == mms::VEXO_Notice) {
            outcome.notices.push_back(message.readString());
        } else if (isBalanceMessage(message)) {
            message.readInt();
            message.readInt();
            outcome.balances.push_back(message.readInt());
        } else {
            outcome.others.push_back(std::move(message));
        }
    }
    return outcome;
}

PGPOutcome PGPTestTable::send(std::int32_t code)
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(code);
    return exchange(request);
}

PGPOutcome PGPTestTable::start()
{
    // The client's version part: version, revision, 0, 0, 1 and two bytes.
    mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
    request.writeInt(PGP_START).endPart();
    request.writeShort(1).writeShort(0).writeShort(0).writeShort(0).writeShort(1).writeByte(0).writeByte(0);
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

std::int32_t PGPTestTable::balance()
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    const PGPOutcome outcome = exchange(request);
    EXPECT_EQ(outcome.balances.size(), 1u);
    return outcome.balances.empty() ? -1 : outcome.balances.back();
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
        if (card.size() != 2 || rank == std::string::npos || suit == std::string::npos)
            throw std::invalid_argument("no card: " + card);
        codes.push_back(static_cast<std::uint8_t>(suit * RANKS.size() + rank));
    }
    return codes;
}

}  // namespace kelvary_testing
