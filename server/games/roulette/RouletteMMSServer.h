#pragma once

#include "AbstractMMSServer.h"
#include "RouletteForFunManager.h"

#include <cstdint>

namespace kelvary {

// The roulette table's message side. A round is one exchange: the spin request carries every
// bet of the spin, one part each (spot, stake), and its reply the pocket and every bet's return.
class RouletteMMSServer : public AbstractMMSServer {
public:
    explicit RouletteMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    void sendBetLimits(std::int16_t variation) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start();
    void spin(mms::MMSIncomingMessage& message);
    void endRound();
    void setNextNumber(mms::MMSIncomingMessage& message);
    void endGame();


    RouletteForFunManager manager_;
};

}  // namespace kelvary
