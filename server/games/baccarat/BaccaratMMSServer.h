#pragma once

#include "AbstractMMSServer.h"
#include "BacForFunManager.h"

#include <cstdint>

namespace kelvary {

// The baccarat game's messages: start, one deal per coup, end of coup, the stacked-deck test
// hook and end of game. The step (the base's) is the code of the last request handled; a deal
// is taken only right after the start or the end of the previous coup.
class BaccaratMMSServer : public AbstractMMSServer {
public:
    explicit BaccaratMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    // Baccarat's limits are answered only for its one variation, 0.
    void sendBetLimits(std::int16_t variation) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    static constexpr std::uint8_t NO_CARD = 0xFF;

    void start(mms::MMSIncomingMessage& message);
    void deal(mms::MMSIncomingMessage& message);
    void endRound();
    void stackDeck(mms::MMSIncomingMessage& message);
    void endGame();
    void sendDealReply(const BacForFunManager::Coup& coup);

    BacForFunManager manager_;
};

}  // namespace kelvary
