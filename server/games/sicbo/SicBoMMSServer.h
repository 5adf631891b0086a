#pragma once

#include "AbstractMMSServer.h"
#include "SBForFunManager.h"

#include <cstdint>
#include <string>

namespace kelvary {

// The sic bo game's messages: start, one round request carrying all bets, end of round, the
// set-dice test hook and end of game. The step (the base's) is the code of the last request
// that passed; a round is taken only after the start or the end of the previous round.
class SicBoMMSServer : public AbstractMMSServer {
public:
    explicit SicBoMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    // Sic bo's limits are answered only for its one variation, 0.
    void sendBetLimits(std::int16_t variation) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start();
    void playRound(mms::MMSIncomingMessage& message);
    void endRound();
    void setDice(mms::MMSIncomingMessage& message);
    void endGame();
    void sendRoundReply(const RoundTotals& totals, std::int32_t roundNumber);
    [[noreturn]] void refuse(std::int32_t code, const std::string& reason) const;

    SBForFunManager manager_;
};

}  // namespace kelvary
