/*
 * Answers Caribbean poker requests by driving the table manager through the phases of a round. A
 * round runs from CP_ROUND through CP_BET to CP_RAISE or CP_FOLD and closes with CP_END_ROUND. The
 * round handlers check step_ first and move it only after the manager has returned, so a refusal
 * by exception leaves the phase as it was. settlement_ carries the totals of a raise over to a
 * later CP_PROGRESSIVE_RESULT request.
 */
#include "RivovadMMSServer.h"

#include "CPMessageTypes.h"
#include "CasinoExceptions.h"
#include "MessageTypes.h"
#include "ServerLog.h"

namespace kelvary {

using mms::ServerLog;

namespace {

// An outcome without a case of its own, CP_OUTCOME_DEALER_WINS included, becomes CP_DEALER_WINS,
// which sendResult reports with no money.
std::int32_t resultCode(int outcome)
{
    switch (outcome) {
    case CP_OUTCOME_DEALER_NOT_QUALIFIED: return CP_DEALER_NOT_QUALIFIED;
    case CP_OUTCOME_PLAYER_WINS: return CP_PLAYER_WINS;
    case CP_OUTCOME_TIE: return CP_TIE;
    default: return CP_DEALER_WINS;
    }
}

}  // namespace

RivovadMMSServer::RivovadMMSServer(const ModuleContext& context)
    : AbstractMMSServer(context), manager_(*this, context.account, context.gameNumber)
{
}

// Only bet and stackDeck are handed the message to read on; the other requests are complete with
// their code. Codes used just for replies, such as CP_DEALER_CARDS or CP_TIE, have no case and are
// refused like unknown ones.
void RivovadMMSServer::handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code)
{
    switch (code) {
    case CP_START: start(); break;
    case CP_ROUND: newRound(); break;
    case CP_PROGRESSIVE: placeSideBet(); break;
    case CP_BET: bet(message); break;
    case CP_RAISE: raise(); break;
    case CP_FOLD: fold(); break;
    case CP_END_ROUND: endRound(); break;
    case CP_PROGRESSIVE_RESULT: progressiveResult(); break;
    case CP_JACKPOT: jackpot(); break;
    case CP_STACK_DECK: stackDeck(message); break;
    case CP_END_GAME: endGame(); break;
    default: throw MessageNAKException("Caribbean poker has no request " + std::to_string(code));
    }
}

void RivovadMMSServer::sendBetLimits(std::int16_t variation)
{
    if (variation != manager_.variation())
        throw CasinoException("No bet limits for variation " + std::to_string(variation));
    sendLimitList();
}

void RivovadMMSServer::sendReply(std::int32_t code, std::int32_t status)
{
    // The unused fields are still written, as zeros, to keep the fixed layout. Unlike the senders
    // below, the status is the caller's choice.
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, status);
    reply.writeInt(code).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeShort(0);
    sender().send(reply);
}

void RivovadMMSServer::start()
{
    ServerLog::log("CP START");
    manager_.startGame();
    step_ = CP_START;
    sendACK(CP_START);
}

void RivovadMMSServer::newRound()
{
    ServerLog::log("CP ROUND");
    // After a raise or a fold the old round must pass through CP_END_ROUND before a new one may
    // start.
    requirePhase(CP_ROUND, {CP_START, CP_END_ROUND});
    round_ = manager_.newRound();
    // Drops the last round's totals, so they cannot answer for this one.
    settlement_.reset();
    step_ = CP_ROUND;
    sendNumber(CP_ROUND, round_);
}

void RivovadMMSServer::placeSideBet()
{
    ServerLog::log("CP Progressive");
    // step_ stays at CP_ROUND, so the bet can still follow; a second side bet is refused by the
    // manager.
    requirePhase(CP_PROGRESSIVE, {CP_ROUND});
    manager_.placeSideBet();
    sendACK(CP_PROGRESSIVE);
}

void RivovadMMSServer::bet(mms::MMSIncomingMessage& message)
{
    ServerLog::log("CP BET");
    requirePhase(CP_BET, {CP_ROUND});
    const std::int32_t ante = message.readInt();
    // A refused ante throws while step_ is still CP_ROUND, so the player may bet again in the same
    // round.
    manager_.deal(ante);
    step_ = CP_BET;
    sendCards(CP_BET, ante, manager_.playerHand().codes(), manager_.playerHand().category());
    // The up card travels with hand value 0; the dealer's category goes out only with the hidden
    // cards, after the raise.
    sendCards(CP_DEALER_CARDS, 0, {manager_.dealerHand().codes().front()}, 0);
}

void RivovadMMSServer::raise()
{
    ServerLog::log("CP Raise");
    requirePhase(CP_RAISE, {CP_BET});
    const RoundTotals totals = manager_.raise();
    settlement_ = totals;
    step_ = CP_RAISE;
    sendACK(CP_RAISE);
    sendCards(CP_DEALER_CARDS, 0, manager_.dealerHiddenCodes(), manager_.dealerHand().category());
    sendResult(totals);
    // With the side bet on, the progressive payment gets a reply of its own even when it is 0,
    // since sendResult reports only regMoney.
    if (manager_.sideBetPlaced()) {
        ServerLog::log("Check for progressive money ");
        ServerLog::log("Progressive Result : money paid " + std::to_string(totals.progMoney));
        sendProgressiveResult(totals.progMoney);
    }
}

void RivovadMMSServer::fold()
{
    ServerLog::log("CP Fold");
    // The manager is not called here: the ante was taken at the deal, and settlement_ stays empty
    // because only a raise fills it.
    requirePhase(CP_FOLD, {CP_BET});
    step_ = CP_FOLD;
    sendACK(CP_FOLD);
}

void RivovadMMSServer::endRound()
{
    ServerLog::log("CP EndRound");
    requirePhase(CP_END_ROUND, {CP_RAISE, CP_FOLD});
    manager_.endRound();
    step_ = CP_END_ROUND;
    sendACK(CP_END_ROUND);
}

void RivovadMMSServer::progressiveResult()
{
    ServerLog::log("CP Prog result");
    // Repeats the stored payment and pays nothing again.
    requirePhase(CP_PROGRESSIVE_RESULT, {CP_RAISE});
    sendProgressiveResult(settlement_ ? settlement_->progMoney : 0);
}

void RivovadMMSServer::jackpot()
{
    if (!manager_.jackpotRunning())
        throw MessageNAKException("No jackpot runs");
    sendNumber(CP_JACKPOT, manager_.jackpotAmount());
}

void RivovadMMSServer::stackDeck(const mms::MMSIncomingMessage& message)
{
    ServerLog::log("StackDeck set");
    manager_.stackCards(stackedCodes(message));
}

void RivovadMMSServer::endGame()
{
    ServerLog::log("CP EndGame");
    // Leaving is accepted in any phase. NO_PHASE is on no handler's list, so round requests need a
    // new CP_START first.
    manager_.leaveGame();
    step_ = NO_PHASE;
    sendACK(CP_END_GAME);
}

void RivovadMMSServer::sendCards(std::int32_t code, std::int32_t amount, const std::vector<std::uint8_t>& codes,
                                 std::int32_t handValue)
{
    // The first short counts the bytes of the card part: 5 for the player's hand, 1 for the up
    // card, 4 for the hidden cards.
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(code)
        .writeInt(amount)
        .writeShort(static_cast<std::int32_t>(codes.size()))
        .writeShort(sideBetFlag())
        .writeShort(handValue)
        .writeShort(0)
        .endPart()
        .writeBytes(codes);
    sender().send(reply);
}

void RivovadMMSServer::sendResult(const RoundTotals& totals)
{
    const std::int32_t code = resultCode(totals.result);
    // A lost round goes out with amount 0, whatever regMoney holds.
    const std::int32_t amount = code == CP_DEALER_WINS ? 0 : totals.regMoney;
    ServerLog::log("Result : money paid " + std::to_string(amount) + " type " + std::to_string(code));
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(code).writeInt(amount).writeShort(0).writeShort(sideBetFlag()).writeShort(totals.realResult).writeShort(0);
    sender().send(reply);
}

void RivovadMMSServer::sendProgressiveResult(std::int32_t payment)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    reply.writeInt(CP_PROGRESSIVE_RESULT).writeInt(payment).writeShort(0).writeShort(0).writeShort(0).writeShort(0);
    sender().send(reply);
}

void RivovadMMSServer::sendNumber(std::int32_t code, std::int32_t value)
{
    mms::MMSOutgoingMessage reply(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    // The number travels in a second part; the amount field of part 0 stays 0.
    reply.writeInt(code).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeShort(0).endPart().writeInt(value);
    sender().send(reply);
}

std::int16_t RivovadMMSServer::sideBetFlag() const { return manager_.sideBetPlaced() ? 1 : 0; }

}  // namespace kelvary
