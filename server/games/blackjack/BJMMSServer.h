#pragma once

#include "AbstractMMSServer.h"
#include "BJForFunManager.h"
#include "BJPacket.h"
#include "Card.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The blackjack table's message side: checks every request against the phase of the round,
// drives the table and answers with blackjack packets (a 16-byte header: subtype, amounts A and
// B, card count, hand index; then the cards as a second part).
class BJMMSServer : public AbstractMMSServer {
public:
    explicit BJMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    void sendBetLimits(std::int16_t variation) override;
    void sendReply(std::int32_t code, std::int32_t status) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    void start(mms::MMSIncomingMessage& message);
    void newRound();
    void placeHand(mms::MMSIncomingMessage& message);
    void finishOpening();
    void insure(mms::MMSIncomingMessage& message);
    void checkBlackjack();
    void hit(mms::MMSIncomingMessage& message);
    void doubleDown(mms::MMSIncomingMessage& message);
    void split(mms::MMSIncomingMessage& message);
    void stand(mms::MMSIncomingMessage& message);
    void dealerCards();
    void handStatus(mms::MMSIncomingMessage& message);
    void endRound();
    void stackDeck(mms::MMSIncomingMessage& message);
    void endGame();

    // Sends the hand's side-bet result when an action just settled it.
    void sendSuper7Result(const BJPlayer& hand, std::int32_t credited);
    void settleSuper7After(BJPlayer& hand);
    void sendPacket(std::int32_t status, std::int32_t subtype, std::int32_t amountA, std::int32_t amountB,
                    int handIndex, const std::vector<Card>& cards);

    BJForFunManager manager_;
    std::vector<BJPacket> packets_;
};

}  // namespace kelvary
