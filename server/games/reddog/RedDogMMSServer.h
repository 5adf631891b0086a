#pragma once

#include "AbstractMMSServer.h"
#include "RDForFunManager.h"
#include "RoundTotals.h"

#include <cstdint>
#include <optional>

namespace kelvary {

// The Red Dog table's message side: checks each request against the step of the round, drives
// the table and answers. Its standard reply is one 20-byte part (code, two ints 0, four shorts
// 0); a result reply carries the code, bet, paid, card count, combination and result, then the
// round number (deals only) and the cards.
class RedDogMMSServer : public AbstractMMSServer {
public:
    explicit RedDogMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    // Only for the table's own variation; CasinoException and no reply for any other.
    void sendBetLimits(std::int16_t variation) override;
    void sendReply(std::int32_t code, std::int32_t status) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start();
    void newRound();
    void deal(mms::MMSIncomingMessage& message);
    void decide(std::int32_t code, RDForFunManager::Decision decision);
    void endRound();
    void stackDeck(mms::MMSIncomingMessage& message);
    void endGame();

    void sendResult(std::int32_t code, std::int32_t bet, const RoundTotals& totals, std::optional<std::int32_t> round);

    RDForFunManager manager_;
    std::int32_t bet_ = 0;
    bool decisionOpen_ = false;
};

}  // namespace kelvary
