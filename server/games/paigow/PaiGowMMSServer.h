#pragma once

#include "AbstractMMSServer.h"
#include "Card.h"
#include "PGPForFunManager.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The Pai Gow table's message side: checks each request against the phase of the round, drives
// the table and answers. Requests carry their data in part 1; replies carry the code in part 0
// and their cards, in this game's own card code, in part 1.
class PaiGowMMSServer : public AbstractMMSServer {
public:
    explicit PaiGowMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    // Only for the table's own variation; CasinoException and no reply for any other.
    void sendBetLimits(std::int16_t variation) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start();
    void deal(mms::MMSIncomingMessage& message);
    void split(mms::MMSIncomingMessage& message);
    void endRound();
    void stackDeck(mms::MMSIncomingMessage& message);
    void endGame();

    // The cards of a split request; bytes that are no card drop out.
    static std::vector<Card> readSplit(mms::MMSIncomingMessage& message);
    // The cards in this game's code, closed by a 0 byte.
    static void writeCards(mms::MMSOutgoingMessage& reply, const std::vector<Card>& cards);

    PGPForFunManager manager_;
};

}  // namespace kelvary
