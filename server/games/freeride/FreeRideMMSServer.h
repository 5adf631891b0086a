#pragma once

#include "AbstractMMSServer.h"
#include "Card.h"
#include "FRForFunManager.h"
#include "RoundTotals.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The Free Ride table's message side: checks every request against the phase of the round and
// the two decisions, drives the table and answers. Part 0 of every reply is 24 bytes: the code,
// three integers and four shorts; cards or a number follow as a part of their own.
class FreeRideMMSServer : public AbstractMMSServer {
public:
    explicit FreeRideMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    void sendBetLimits(std::int16_t variation) override;
    void sendReply(std::int32_t code, std::int32_t status) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start();
    void newRound();
    void jackpot();
    void deal(mms::MMSIncomingMessage& message);
    void decide(std::int32_t code, Ride ride);
    void result();
    void maxPayout();
    void stackDeck(const mms::MMSIncomingMessage& message);
    void endGame();

    bool bothDecisionsMade() const { return firstDecisionMade_ && secondDecisionMade_; }
    void sendCards(std::int32_t code, std::int32_t amount, const std::vector<Card>& cards, std::int16_t decisionMark);
    void sendResult(const RoundTotals& totals, std::int32_t stake);
    void sendNumber(std::int32_t code, std::int32_t value);

    FRForFunManager manager_;
    bool firstDecisionMade_ = false;
    bool secondDecisionMade_ = false;
    std::int32_t bet_ = 0;
};

}  // namespace kelvary
