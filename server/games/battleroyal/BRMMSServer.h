#pragma once

#include "AbstractMMSServer.h"
#include "BRForFunManager.h"
#include "Card.h"
#include "RoundTotals.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvary {

// The Battle Royal table's message side: checks each request against the step of the round,
// drives the table and answers. Its standard reply is one 16-byte part (code, two ints 0, two
// shorts 0); a game reply carries the code, bet, paid, card count and result, then the round
// number (deals only) and the cards.
class BRMMSServer : public AbstractMMSServer {
public:
    explicit BRMMSServer(const ModuleContext& context);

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
    void battle();
    void surrender();
    void endRound();
    void stackDeck(mms::MMSIncomingMessage& message);
    void endGame();

    // MessageNAKException unless equal ranks of the last deal wait for battle or surrender.
    void requireWar(std::int32_t code) const;
    void sendGameReply(std::int32_t code, std::int32_t bet, std::int32_t paid, int result,
                       std::optional<std::int32_t> round, const std::vector<Card>& cards);

    BRForFunManager manager_;
    bool war_ = false;
    std::int32_t bet_ = 0;
};

}  // namespace kelvary
