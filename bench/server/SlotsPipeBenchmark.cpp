// Starts `kelvary -` and plays slot spins through its pipes as the client would, one request at
// a time, waiting for each answer: a spin of 3 coins of 25 cents on the RozurIvira machine
// (variation 3, with its progressive jackpot), then the end of the round. Prints the rounds per
// second.
//   bench_slots_pipes [rounds] [seed]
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
constexpr std::int32_t START = 1000, SPIN = 1001, END_ROUND = 1002;
constexpr std::int16_t VARIATION = 3;
constexpr std::int16_t COINS = 3;
constexpr std::int16_t DENOMINATION = 25;

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(START).endPart();
        for (const int value : {0, 0, int{VARIATION}, 0, 1})
            request.writeShort(value);
        client_.send(request);
        await(START);
    }

    // One whole round; returns the amount paid back.
    std::int32_t playRound()
    {
        mms::MMSOutgoingMessage spin(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        spin.writeInt(SPIN).endPart().writeShort(COINS).writeShort(DENOMINATION);
        client_.send(spin);
        mms::MMSIncomingMessage reply = await(SPIN);
        reply.nextPart();
        const std::int32_t paid = reply.readInt();
        mms::MMSOutgoingMessage end(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        end.writeInt(END_ROUND);
        client_.send(end);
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
        std::cerr << "usage: bench_slots_pipes [rounds] [seed]\n";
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
        std::cout << "slots through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (return "
                  << static_cast<double>(paid) / (static_cast<double>(rounds) * COINS * DENOMINATION) << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
