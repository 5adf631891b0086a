// Starts `kelvary -` and plays sic bo rounds through its pipes as the client would, one request
// at a time, waiting for each answer: a round with a single number, a combination, a total and
// low on it, then the end of the round. Prints the rounds per second.
//   bench_sicbo_pipes [rounds] [seed]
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
constexpr std::int32_t START = 1500, ROUND = 1501, END_ROUND = 1502;
// Type, spot, amount.
constexpr std::int32_t BETS[][3] = {{1, 4, 200}, {2, 7, 200}, {3, 10, 200}, {4, 1, 400}};
constexpr std::int32_t STAKE = 1000;

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(START).endPart().writeShort(1).writeShort(0);
        client_.send(request);
        await(START);
    }

    // One whole round; returns the amount paid back.
    std::int32_t playRound()
    {
        mms::MMSOutgoingMessage round(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        round.writeInt(ROUND);
        for (const auto& bet : BETS)
            round.endPart().writeInt(bet[0]).writeInt(bet[1]).writeInt(bet[2]);
        client_.send(round);
        mms::MMSIncomingMessage reply = await(ROUND);
        reply.nextPart();
        for (int die = 0; die < 4; ++die)
            reply.readShort();
        const std::int32_t paid = reply.readInt();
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
        std::cerr << "usage: bench_sicbo_pipes [rounds] [seed]\n";
        return 2;
    }
    try {
        ScriptedPlayer player(seed);
        player.start();
        long long paid = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round)
            paid += player.playRound();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::cout << "sic bo through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (return "
                  << static_cast<double>(paid) / (static_cast<double>(rounds) * STAKE) << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
