#pragma once

#include "AbstractMMSServer.h"
#include "VideoPokerForFunManager.h"

#include <cstdint>
#include <vector>

namespace kelvary {

// The video poker machine's message side. Requests begin with a 16-byte header (code, A, B, C
// and four bytes not read); replies with a 14-byte one (code, A, B, C, D), the cards or the
// values following as a second part.
class VPMMSServer : public AbstractMMSServer {
public:
    explicit VPMMSServer(const ModuleContext& context);

    void handleGameSpecific(mms::MMSIncomingMessage& message, std::int32_t code) override;
    void sendReply(std::int32_t code, std::int32_t status) override;

    AbstractCasinoManager& casinoManager() override { return manager_; }
    const AbstractCasinoManager& casinoManager() const override { return manager_; }

private:
    // The reply header's fields after the code.
    struct Header {
        std::int32_t a = 0;
        std::int16_t b = 0;
        std::int16_t c = 0;
        std::int16_t d = 0;
    };

    void start(mms::MMSIncomingMessage& message);
    void startRound();
    void deal(mms::MMSIncomingMessage& message);
    void draw(mms::MMSIncomingMessage& message);
    void endRound();
    void sendPayTable();
    void stackDeck(mms::MMSIncomingMessage& message);
    void endGame();

    void sendHeader(std::int32_t status, std::int32_t code, const Header& header,
                    const std::vector<std::uint8_t>& cards = {});

    VideoPokerForFunManager manager_;
};

}  // namespace kelvary
