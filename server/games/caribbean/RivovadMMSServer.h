#pragma once

#include "AbstractMMSServer.h"
#include "CPForFunManager.h"
#include "RoundTotals.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvary {

// The Caribbean poker table's message side: checks every request against the phase of the
// round, drives the table and answers. Part 0 of every reply is 16 bytes: the code, an amount
// and four shorts; cards follow as a part of their own.
class RivovadMMSServer : public AbstractMMSServer {
public:
    explicit RivovadMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    void sendBetLimits(std::int16_t variation) override;
    void sendReply(std::int32_t code, std::int32_t status) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start();
    void newRound();
    void placeSideBet();
    void bet(mms::MMSIncomingMessage& message);
    void raise();
    void fold();
    void endRound();
    void progressiveResult();
    void jackpot();
    void stackDeck(const mms::MMSIncomingMessage& message);
    void endGame();

    void sendCards(std::int32_t code, std::int32_t amount, const std::vector<std::uint8_t>& codes,
                   std::int32_t handValue);
    void sendResult(const RoundTotals& totals);
    void sendProgressiveResult(std::int32_t payment);
    void sendNumber(std::int32_t code, std::int32_t value);
    std::int16_t sideBetFlag() const;

    CPForFunManager manager_;
    std::optional<RoundTotals> settlement_;
};

}  // namespace kelvary
