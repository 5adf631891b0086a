#pragma once

#include "AbstractMMSServer.h"
#include "SlotForFunManager.h"

#include <cstdint>

namespace kelvary {

// The slot machine's message side. A request is its code, then its values as a second part;
// ACKs and NAKs carry the code alone.
class SlotMMSServer : public AbstractMMSServer {
public:
    explicit SlotMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start(mms::MMSIncomingMessage& message);
    void spin(mms::MMSIncomingMessage& message);
    void endRound();
    void sendPayTable();
    void sendJackpot(mms::MMSIncomingMessage& message);
    void sendBonusTable();
    void stackStops(const mms::MMSIncomingMessage& message);
    void endGame();

    void requireStarted(std::int32_t code) const;

    SlotForFunManager manager_;
};

}  // namespace kelvary
