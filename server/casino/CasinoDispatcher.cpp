/*
 * Answers a client's requests one message at a time, keeping at most one running game module. A
 * game's first code replaces the running module, and its later codes are passed to that module;
 * bank requests work on the account that is also handed to each module. Replies and notices leave
 * through the sender given at construction. Handlers read their fields in wire order from the
 * message's cursor, and a message too short for its leading fields raises EndOfDataException to
 * the caller, except where a handler catches it.
 */
#include "CasinoDispatcher.h"

#include "CasinoExceptions.h"
#include "GameResources.h"
#include "MMSException.h"
#include "MessageTypes.h"
#include "ServerLog.h"
#include "TextLines.h"

#include <optional>

namespace kelvary {

using mms::ServerLog;

namespace {

// Both ends are included; numbers in the range without a table entry are left out of the list.
constexpr std::int32_t FIRST_LISTED_GAME = 1;
constexpr std::int32_t LAST_LISTED_GAME = 15;

// Operations 2, 5 and 7 are booked alike; the reply repeats the code, so the client still sees
// which one it sent.
bool isDeposit(std::int32_t operation)
{
    return operation == mms::BANK_DEPOSIT || operation == mms::BANK_DEPOSIT_2 || operation == mms::BANK_DEPOSIT_3;
}

bool isWithdrawal(std::int32_t operation)
{
    return operation == mms::BANK_WITHDRAW || operation == mms::BANK_WITHDRAW_2 || operation == mms::BANK_WITHDRAW_3;
}

}  // namespace

CasinoDispatcher::CasinoDispatcher(ServerSender& sender) : sender_(sender), notices_(sender)
{
    // The shared texts serve the casino's own notices before any game was started.
    GameResources::initShared(GameResources::LANGUAGE);
}

CasinoDispatcher::~CasinoDispatcher() { stopModule(); }

void CasinoDispatcher::handleMessage(mms::MMSIncomingMessage& message)
{
    switch (message.getType()) {
    case mms::VEXO_Ping: handlePing(); break;
    case mms::VEXO_Login: handleLogin(); break;
    case mms::VEXO_Logout: handleLogout();  // ends the process
    case mms::VEXO_GameSpecific: handleGameSpecific(message); break;
    case mms::VEXO_Bank: handleBank(message); break;
    case mms::VEXO_GameList: handleGameList(); break;
    case mms::VEXO_BetLimits: handleBetLimits(message); break;
    default: refuse(message.getType()); break;
    }
}

void CasinoDispatcher::handlePing()
{
    ServerLog::log("--> Ping ");
    sender_.sendEmpty(mms::VEXO_Ping, mms::STATUS_ACK);
    ServerLog::log("<-- Ping ");
}

void CasinoDispatcher::handleLogin()
{
    // Every for-fun login succeeds; its parts, the password among them, are never read.
    ServerLog::log("--> Login Message ");
    sender_.sendEmpty(mms::VEXO_Login, mms::STATUS_ACK);
    ServerLog::log("<-- Login Message ");
}

// Sends no reply. The process ends without running destructors, so the current module is neither
// shut down nor destroyed.
void CasinoDispatcher::handleLogout()
{
    ServerLog::log("--> Logout Message (do nothing but exit)");
    ServerLog::log("<-- Logout Message ..about to System.exit(0)");
    mms::endProcess(0);
}

// Reads the code first, so a module receives the message with its cursor just behind it.
void CasinoDispatcher::handleGameSpecific(mms::MMSIncomingMessage& message)
{
    const std::int32_t code = message.readInt();
    ServerLog::log("--> GameSpecific came " + std::to_string(code));
    const GameType* game = GameTable::forCode(code);
    if (game)
        ServerLog::log(std::to_string(code) + " Going to " + std::string(game->name));
    else
        game = GameTable::byNumber(GameTable::ILLEGAL);
    // Covers both a code the table does not know and one it maps to ILLEGAL itself; neither gets a
    // reply. The lookup above relies on the table holding an ILLEGAL entry, as the pointer is used
    // unchecked.
    if (game->number == GameTable::ILLEGAL)
        return;

    // The first code restarts the game even if the same one is running. The message that starts a
    // module is then also handled by it below.
    if (code == game->firstCode) {
        ServerLog::log("--> Starting New Game " + std::string(game->name));
        // The old module is shut down before the new one is created, so two never run side by side
        // here. If creation yields null, no game is left running and the request is refused.
        stopModule();
        module_ = createModule(game->number);
    }
    if (!module_) {
        ServerLog::log("<-- There is no module for the game " + std::string(game->name));
        refuseGame(*game);
        return;
    }
    // Reached with a later code of a game that is not the running one; the running module stays as
    // it is.
    if (module_->getGameId() != game->number) {
        ServerLog::log("<-- Another module were started already " + std::to_string(module_->getGameId()));
        refuseGame(*game);
        return;
    }
    try {
        module_->handleGameSpecific(message, code);
    } catch (const std::exception& error) {
        ServerLog::log(std::string(" Got an exception ") + error.what());
        // A failure inside a module becomes a refusal of this one code; the module stays in place
        // for the next message.
        module_->sendNAK(code);
    }
}

// Returns null for a number missing from the table or an entry without a factory, so callers must
// test the result.
std::unique_ptr<AbstractMMSServer> CasinoDispatcher::createModule(std::int32_t gameNumber)
{
    const GameType* game = GameTable::byNumber(gameNumber);
    if (!game || !game->create)
        return nullptr;
    return game->create(ModuleContext{sender_, account_, game->number});
}

void CasinoDispatcher::stopModule()
{
    if (!module_)
        return;
    // The module gets its shutdown call while it is still whole; only then is it destroyed. The
    // destructor and a game change both rely on this order.
    module_->shutdown();
    module_.reset();
}

void CasinoDispatcher::refuseGame(const GameType& game)
{
    const auto lines = TextLines::split(GameResources::getString("JCCOM_FORFUNINIT"));
    // Only the first line of the text is used, with an empty string standing in if the split
    // yields none.
    notices_.showNotice({lines.empty() ? std::string() : lines.front(), std::string(game.name)});
    sender_.sendEmpty(mms::VEXO_GameSpecific, mms::STATUS_NAK);
}

void CasinoDispatcher::handleBank(mms::MMSIncomingMessage& message)
{
    const std::int32_t operation = message.readInt();
    ServerLog::log("--> Bank SPECIFIC " + std::to_string(operation));
    // A balance request needs no amount and is answered by a notice instead of the bank reply used
    // below.
    if (operation == mms::BANK_BALANCE) {
        ServerLog::log("----> BalanceRequest ");
        notices_.balanceChanged(account_.balance().total());
        ServerLog::log("<-- BalanceRequest ");
        return;
    }
    std::optional<std::int32_t> amount;
    try {
        amount = message.readInt();
    } catch (const mms::EndOfDataException&) {
        ServerLog::log("----> Bank request without an amount");
    }
    // The test of amount comes first, so a request without one books nothing and is refused with
    // amount 0 in the reply.
    const bool done = amount && bookBankOperation(operation, *amount);
    sendBankReply(operation, amount.value_or(0), done ? mms::STATUS_ACK : mms::STATUS_NAK);
}

// Returns true only after the booking call came back normally. An unknown operation falls through
// to false, and so does a NegativeAmountException; other exceptions pass to the caller.
bool CasinoDispatcher::bookBankOperation(std::int32_t operation, std::int32_t amount)
{
    UserBalance& balance = account_.balance();
    try {
        if (isDeposit(operation)) {
            ServerLog::log("----> DepositRequest " + std::to_string(amount));
            // Added in 64 bits: 2,000,000,000 plus 2,000,000,000 would overflow 32 bits and could
            // slip under the ceiling as a negative sum. Reaching the ceiling exactly is still
            // allowed.
            if (std::int64_t{balance.total()} + amount > UserBalance::BANK_BALANCE_CEILING) {
                ServerLog::log("----> Deposit refused: the balance would pass " +
                               std::to_string(UserBalance::BANK_BALANCE_CEILING));
                return false;
            }
            balance.deposit(amount);
            return true;
        }
        if (isWithdrawal(operation)) {
            ServerLog::log("----> WithdrawRequest " + std::to_string(amount));
            balance.withdraw(amount, Commit::Yes);
            return true;
        }
    } catch (const NegativeAmountException& refused) {
        ServerLog::log(std::string("----> Bank request refused: ") + refused.what());
    }
    return false;
}

// Runs after the booking, so the two pots show the account as it stands now. The reply is one part
// of five ints, 20 bytes, whose last int is 0 for a refusal and 1 otherwise.
void CasinoDispatcher::sendBankReply(std::int32_t operation, std::int32_t amount, std::int32_t status)
{
    const UserBalance& balance = account_.balance();
    ServerLog::log("Sending out bank " + std::to_string(operation) + " amount " + std::to_string(amount) + " " +
                   std::to_string(balance.winningsPot()) + "/" + std::to_string(balance.depositPot()));
    mms::MMSOutgoingMessage reply(mms::VEXO_Bank, status);
    reply.writeInt(operation)
        .writeInt(amount)
        .writeInt(balance.winningsPot())
        .writeInt(balance.depositPot())
        .writeInt(status == mms::STATUS_NAK ? 0 : 1);
    sender_.send(reply);
}

void CasinoDispatcher::handleGameList()
{
    ServerLog::log("--> RequestGameList");
    mms::MMSOutgoingMessage reply(mms::VEXO_GameList, mms::STATUS_ACK);
    bool first = true;
    for (std::int32_t number = FIRST_LISTED_GAME; number <= LAST_LISTED_GAME; ++number) {
        const GameType* game = GameTable::byNumber(number);
        if (!game)
            continue;
        // Parts are closed before each further entry, not after each one, because the open part
        // always counts: closing the last entry would add an empty part. The flag is needed since
        // the first number may have no entry.
        if (!first)
            reply.endPart();
        first = false;
        // A five-letter name makes a part of 2 + 6 + 6 = 14 bytes, its zero byte included.
        reply.writeShort(game->number).writeString(game->name).writeShort(0).writeShort(0).writeShort(0);
    }
    sender_.send(reply);
    ServerLog::log("<-- GameList Message ");
}

void CasinoDispatcher::handleBetLimits(mms::MMSIncomingMessage& message)
{
    ServerLog::log("--> BetLimits Request");
    // The first two ints are not used, but reading them moves the cursor to the two shorts at
    // offset 8.
    message.readInt();
    message.readInt();
    const std::int16_t gameNumber = message.readShort();
    const std::int16_t variation = message.readShort();
    ServerLog::log(" game " + std::to_string(gameNumber) + " ver = " + std::to_string(variation));
    if (module_ && module_->casinoManager().gameType() == gameNumber) {
        module_->sendBetLimits(variation);
    } else {
        // A module made only to answer; the running game keeps its texts.
        const GameResources::Preserved runningTexts;
        // This module lives only inside the if, so it is gone before runningTexts is destroyed,
        // and module_ is never touched.
        if (const auto answering = createModule(gameNumber)) {
            answering->sendBetLimits(variation);
            answering->shutdown();
        }
    }
    ServerLog::log("<-- BetLimits");
}

// Repeats the type of the request, so the client can tell which one was refused.
void CasinoDispatcher::refuse(std::int32_t type)
{
    ServerLog::log("<--> NAK Message was sent with type " + std::to_string(type));
    sender_.sendEmpty(type, mms::STATUS_NAK);
}

}  // namespace kelvary
