// Starts `kelvary -` and plays baccarat coups through its pipes as the client would, one request
// at a time, waiting for each answer: a deal with the player or the banker staked (in turn) and
// a tie stake beside it, then the end of the coup. Prints the rounds per second.
//   bench_baccarat_pipes [rounds] [seed]
#include "FrameClient.h"
#include "MessageTypes.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {

constexpr int DEFAULT_ROUNDS = 20000;
constexpr unsigned long long DEFAULT_SEED = 1;
constexpr std::int32_t START = 1100, DEAL = 1101, END_ROUND = 1102;
constexpr std::int32_t STAKE = 1000;
constexpr std::int32_t TIE_STAKE = 100;

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(START).endPart();
        for (const int value : {1, 0, 0, 0, 1})
            request.writeShort(value);
        request.writeByte(0).writeByte(0);
        client_.send(request);
        await(START);
    }

    // One whole coup; returns the amount paid back.
    std::int32_t playRound(bool onPlayer)
    {
        mms::MMSOutgoingMessage deal(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        deal.writeInt(DEAL).endPart().writeInt(onPlayer ? STAKE : 0).writeInt(onPlayer ? 0 : STAKE).writeInt(TIE_STAKE);
        client_.send(deal);
        mms::MMSIncomingMessage reply = await(DEAL);
        reply.nextPart();
        std::uint8_t cards[8];
        reply.readFully(cards, sizeof cards);
        std::int32_t paid = 0;
        for (int spot = 0; spot < 3; ++spot)
            paid += reply.readInt();
        ask(END_ROUND);
        await(END_ROUND);
        return paid;
    }

private:
    static testing_support::FrameClient::Options options(unsigned long long seed)
    {
        testing_support::FrameClient::Options chosen;
        chosen.seed = seed;
        return chosen;
    }

    void ask(std::int32_t code)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code);
        client_.send(request);
    }

    // The reply with that code, read past its code; balance messages are passed over.
    mms::MMSIncomingMessage await(std::int32_t code)
    {
        for (;;) {
            auto message = client_.receive();
            if (!message)
                throw std::runtime_error("Kelvary stopped answering");
            if (message->getType() != mms::VEXO_GameSpecific)
                continue;
            if (message->getStatus() != mms::STATUS_ACK)
                throw std::runtime_error("Kelvary refused a request of the script");
            if (message->readInt() == code)
                return std::move(*message);
        }
    }

    testing_support::FrameClient client_;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : DEFAULT_ROUNDS;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : DEFAULT_SEED;
    if (rounds <= 0) {
        std::cerr << "usage: bench_baccarat_pipes [rounds] [seed]\n";
        return 2;
    }
    try {
        ScriptedPlayer player(seed);
        player.start();
        long long paid = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round)
            paid += player.playRound(round % 2 == 0);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::cout << "baccarat through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (return "
                  << static_cast<double>(paid) / (static_cast<double>(rounds) * (STAKE + TIE_STAKE)) << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
