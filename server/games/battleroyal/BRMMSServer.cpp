/*
 * Turns Battle Royal requests into calls on one BRForFunManager and writes the replies. A round
 * runs deal, then battle or surrender if the ranks were equal, then end of round. step_ and war_
 * together decide which of these is accepted next, while bet_ keeps the stake for the battle
 * reply. The step moves only after the manager's call has succeeded, so a request the manager
 * refuses leaves the round where it was.
 */
#include "BRMMSServer.h"

#include "BRMessageTypes.h"
#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "ServerLog.h"

namespace kelvary {

using mms::ServerLog;

namespace {

// An item can hold something other than a card; get_if passes those over, so only cards are
// counted and sent.
std::vector<Card> cardsOf(const RoundTotals& totals)
{
    std::vector<Card> cards;
    for (const RoundTotals::Item& item : totals.items) {
        if (const Card* card = std::get_if<Card>(&item))
            cards.push_back(*card);
    }
    return cards;
}

}  // namespace

BRMMSServer::BRMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

void BRMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case BR_START: start(); break;
    case BR_ROUND: newRound(); break;
    case BR_DEAL: deal(message); break;
    case BR_BATTLE: battle(); break;
    case BR_SURRENDER: surrender(); break;
    case BR_END_ROUND: endRound(); break;
    case BR_STACK_DECK: stackDeck(message); break;
    case BR_END_GAME: endGame(); break;
    default: throw MessageNAKException("Battle Royal has no request " + std::to_string(code));
    }
}

void BRMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != manager_.variation())
        throw CasinoException("Battle Royal has no variation " + std::to_string(variation));
    sendLimitList();
}

void BRMMSServer::sendReply(std::int32_t code, std::int32_t status)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, status);
    reply.writeInt(code).writeInt(0).writeInt(0).writeShort(0).writeShort(0);
    sender().send(reply);
}

void BRMMSServer::start()
{
    ServerLog::log("BR START");
    round_ = 0;
    sendACK(BR_START);
    step_ = BR_START;
}

// Only acknowledged: step_ does not move, so a deal depends on the start or the end of round
// alone.
void BRMMSServer::newRound()
{
    ServerLog::log("BR ROUND");
    sendACK(BR_ROUND);
}

void BRMMSServer::deal(mms::MMSIncomingMessage& message)
{
    ServerLog::log("BR DEAL");
    requirePhase({BR_START, BR_END_ROUND}, "A deal in step ");
    const std::int32_t bet = message.readInt();
    ServerLog::log("bet = " + std::to_string(bet));
    const RoundTotals totals = manager_.deal(bet);
    // These fields are set after the manager has accepted the bet, so a refused deal leaves them
    // unchanged.
    bet_ = bet;
    round_ = manager_.roundNumber();
    war_ = totals.result == BR_RESULT_EQUAL;
    if (war_)
        ServerLog::log("Cards = " + totals.toString());
    sendGameReply(BR_DEAL, bet_, totals.regMoney, totals.result, round_, cardsOf(totals));
    step_ = BR_DEAL;
}

void BRMMSServer::battle()
{
    ServerLog::log("BR BATTLE");
    requireWar(BR_BATTLE);
    const RoundTotals totals = manager_.battle();
    sendGameReply(BR_BATTLE, bet_, totals.regMoney, totals.result, std::nullopt, cardsOf(totals));
    step_ = BR_BATTLE;
}

void BRMMSServer::surrender()
{
    ServerLog::log("BR SURRENDER");
    requireWar(BR_SURRENDER);
    const RoundTotals totals = manager_.surrender();
    // A surrender shows a bet of 0 and has no round number or cards, so its reply is the first
    // part alone.
    sendGameReply(BR_SURRENDER, 0, totals.regMoney, BR_RESULT_EQUAL, std::nullopt, {});
    step_ = BR_SURRENDER;
}

void BRMMSServer::endRound()
{
    ServerLog::log("BR END ROUND");
    // A deal with unequal ranks is settled at once; one with equal ranks must first go through
    // battle or surrender. war_ stays set through those two, which is how a finished war is
    // recognised here.
    const bool settledDeal = step_ == BR_DEAL && !war_;
    const bool settledWar = war_ && (step_ == BR_BATTLE || step_ == BR_SURRENDER);
    if (!settledDeal && !settledWar)
        throw MessageNAKException("No settled round to end in step " + std::to_string(step_));
    manager_.closeRound();
    sendACK(BR_END_ROUND);
    step_ = BR_END_ROUND;
    war_ = false;
    bet_ = 0;
}

void BRMMSServer::stackDeck(mms::MMSIncomingMessage& message)
{
    ServerLog::log("StackDeck set");
    manager_.stackCards(stackedCodes(message));
}

void BRMMSServer::endGame()
{
    ServerLog::log("BR END ");
    manager_.endGame();
    sendACK(BR_END_GAME);
    step_ = NO_PHASE;
}

// The step must still be the deal, so one battle or surrender uses up the right to either.
void BRMMSServer::requireWar(std::int32_t code) const
{
    if (step_ != BR_DEAL || !war_)
        throw MessageNAKException("Request " + std::to_string(code) + " without equal ranks to settle");
}

// Later parts are written only when they have content: a deal sends the round number and then the
// cards, a battle goes straight to the cards. The count in the first part tells how many card
// bytes follow.
void BRMMSServer::sendGameReply(std::int32_t code, std::int32_t bet, std::int32_t paid, int result,
                                std::optional<std::int32_t> round, const std::vector<Card>& cards)
{
    ServerLog::log(" bet " + std::to_string(bet) + " paid " + std::to_string(paid) + " combination" +
                   std::to_string(result));
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(code).writeInt(bet).writeInt(paid).writeShort(static_cast<std::int32_t>(cards.size()))
        .writeShort(result);
    if (round)
        reply.endPart().writeInt(*round);
    if (!cards.empty()) {
        reply.endPart();
        for (const Card& card : cards)
            reply.writeByte(card.code());
    }
    sender().send(reply);
}

}  // namespace kelvary
