#pragma once

#include "AbstractMMSServer.h"
#include "CrapsForFunManager.h"

#include <cstdint>
#include <string>

namespace kelvary {

// The craps game's messages: start, round, bets placed and changed, rolls, end of round and of
// game, and the set-dice test hook. The step (the base's) is the code of the last start, round
// or end request; a round opens only after the start or the end of the previous round.
class CrapsMMSServer : public AbstractMMSServer {
public:
    explicit CrapsMMSServer(const ModuleContext& context);
    // A game left without its end request still gives back what the player may take down.
    ~CrapsMMSServer() override;

    CrapsMMSServer(const CrapsMMSServer&) = delete;
    CrapsMMSServer& operator=(const CrapsMMSServer&) = delete;

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    // Craps's limits are answered only for its one variation, 0.
    void sendBetLimits(std::int16_t variation) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start();
    void startRound();
    void placeBet(mms::MMSIncomingMessage& message);
    void changeBet(mms::MMSIncomingMessage& message);
    void roll();
    void endRound();
    void endGame(std::int32_t code);
    void setDice(mms::MMSIncomingMessage& message);
    void sendCodeAndInt(std::int32_t code, std::int32_t value);
    [[noreturn]] void refuse(std::int32_t code, const std::string& reason) const;

    CrapsForFunManager manager_;
};

}  // namespace kelvary
