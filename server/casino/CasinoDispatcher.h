#pragma once

#include "AbstractMMSServer.h"
#include "CasinoAccount.h"
#include "CasinoServerAdapter.h"
#include "GameTable.h"
#include "ServerSender.h"
#include "SessionDispatcher.h"

#include <cstdint>
#include <memory>

namespace kelvary {

// The casino layer of the session: answers ping, login, logout, bank, game-list and bet-limits
// requests itself, refuses every other type, and routes game-specific requests to the one game
// module that runs, making it on the game's start code. It keeps the play-money balance and
// the round counter for the whole session.
class CasinoDispatcher : public SessionDispatcher {
public:
    explicit CasinoDispatcher(ServerSender& sender);
    ~CasinoDispatcher() override;

    void handleMessage(mms::MMSIncomingMessage& message) override;

    // Makes the module of a game; none for a game without one.
    std::unique_ptr<AbstractMMSServer> createModule(std::int32_t gameNumber);

    const CasinoAccount& account() const { return account_; }

private:
    void handlePing();
    void handleLogin();
    [[noreturn]] void handleLogout();
    void handleGameSpecific(mms::MMSIncomingMessage& message);
    void handleBank(mms::MMSIncomingMessage& message);
    void handleGameList();
    void handleBetLimits(mms::MMSIncomingMessage& message);
    void refuse(std::int32_t type);

    void stopModule();
    // The start-failure notice naming the game, then a game-specific refusal without parts.
    void refuseGame(const GameType& game);
    // Books a deposit or withdrawal; false when it is refused and the balance stayed as it was.
    bool bookBankOperation(std::int32_t operation, std::int32_t amount);
    void sendBankReply(std::int32_t operation, std::int32_t amount, std::int32_t status);

    ServerSender& sender_;
    CasinoServerAdapter notices_;
    CasinoAccount account_;
    std::unique_ptr<AbstractMMSServer> module_;
};

}  // namespace kelvary
