/*
 * Answers the messages of a Pai Gow table and moves it through its phases. handleGameSpecific
 * picks the handler by code; a round runs deal, split, endRound, after which another deal may
 * follow without a new start. step_ holds the phase last completed, and requirePhase is given the
 * phases a request may follow. Handlers that change step_ do so last, after the reply, so a
 * request that throws leaves the phase as it was.
 */
#include "PaiGowMMSServer.h"

#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "PGPCardCode.h"
#include "PGPMessageTypes.h"
#include "ServerLog.h"
#include "WrongSplitException.h"

namespace kelvary {

using mms::ServerLog;

namespace {

constexpr const char* STACK_DECK_ANSWER = " Want to be a millionaire? \n With StackDeck it's no problem.";

}  // namespace

PaiGowMMSServer::PaiGowMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void PaiGowMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case PGP_START: start(); break;
    case PGP_ROUND: deal(message); break;
    case PGP_SPLIT: split(message); break;
    case PGP_END_ROUND: endRound(); break;
    case PGP_STACK_DECK: stackDeck(message); break;
    case PGP_END_GAME: endGame(); break;
    default: throw MessageNAKException("Pai Gow has no request " + std::to_string(code));
    }
}

void PaiGowMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != manager_.variation())
        throw CasinoException("Pai Gow has no variation " + std::to_string(variation));
    sendLimitList();
}

void PaiGowMMSServer::start()
{
    ServerLog::log("PGP START");
    round_ = 0;
    sendACK(PGP_START);
    step_ = PGP_START;
}

void PaiGowMMSServer::deal(mms::MMSIncomingMessage& message)
{
    ServerLog::log("PGP ROUND");
    requirePhase(PGP_ROUND, {PGP_START, PGP_END_ROUND});
    message.nextPart();
    const std::vector<Card>& cards = manager_.deal(message.readInt());
    // Read after the deal, so that the reply carries the number manager_ holds once the cards are
    // out.
    round_ = manager_.roundNumber();
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(PGP_ROUND).endPart();
    writeCards(reply, cards);
    reply.writeInt(round_);
    sender().send(reply);
    step_ = PGP_ROUND;
}

void PaiGowMMSServer::split(mms::MMSIncomingMessage& message)
{
    ServerLog::log("PGP SPLIT");
    requirePhase(PGP_SPLIT, {PGP_ROUND});
    const std::vector<Card> cards = readSplit(message);
    RoundTotals totals;
    try {
        totals = manager_.settle(cards);
    } catch (const WrongSplitException&) {
        throw;
    } catch (const std::exception& error) {
        showNotice(std::string(" Error in processing Split ") + error.what());
        throw;
    }
    std::vector<Card> dealerSplit;
    for (const RoundTotals::Item& item : totals.items)
        dealerSplit.push_back(std::get<Card>(item));
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(PGP_SPLIT).endPart();
    writeCards(reply, dealerSplit);
    // One number carries two outcomes: for a weight w, a result of h * w + l goes out as h and
    // then l.
    reply.writeInt(totals.regMoney)
        .writeByte(totals.result / PGPForFunManager::HIGH_OUTCOME_WEIGHT)
        .writeByte(totals.result % PGPForFunManager::HIGH_OUTCOME_WEIGHT);
    sender().send(reply);
    step_ = PGP_SPLIT;
}

void PaiGowMMSServer::endRound()
{
    requirePhase(PGP_END_ROUND, {PGP_SPLIT});
    manager_.closeRound();
    sendACK(PGP_END_ROUND);
    step_ = PGP_END_ROUND;
}

void PaiGowMMSServer::stackDeck(mms::MMSIncomingMessage& message)
{
    // A test facility: a refused stack is only logged.
    try {
        // The codes are read inside the try as well, so a request that cannot be read is also just
        // logged. step_ is neither checked nor changed.
        manager_.stackCards(stackedCodes(message));
        sender().sendString(mms::VEXO_EmailText, STACK_DECK_ANSWER);
    } catch (const std::exception& error) {
        ServerLog::log(std::string(" Stack Deck Exc ") + error.what());
    }
}

void PaiGowMMSServer::endGame()
{
    manager_.endGame();
    sendACK(PGP_END_GAME);
    // No phase list here names NO_PHASE, so deal, split and endRound have to wait for a new start.
    step_ = NO_PHASE;
}

std::vector<Card> PaiGowMMSServer::readSplit(mms::MMSIncomingMessage& message)
{
    message.nextPart();
    std::vector<Card> cards;
    for (std::size_t index = 0; index < PGPForFunManager::HAND_SIZE; ++index) {
        const int byte = message.read();
        if (byte < 0)
            break;
        // A byte that decodes to no card still uses up one of the HAND_SIZE reads, so the list can
        // come out short; its length is not checked here.
        if (const auto card = PGPCardCode::decode(static_cast<std::uint8_t>(byte)))
            cards.push_back(*card);
    }
    return cards;
}

void PaiGowMMSServer::writeCards(mms::MMSOutgoingMessage& reply, const std::vector<Card>& cards)
{
    for (const Card& card : cards)
        reply.writeByte(PGPCardCode::encode(card));
    reply.writeByte(0);
}

}  // namespace kelvary
