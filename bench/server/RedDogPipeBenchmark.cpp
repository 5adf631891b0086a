// Starts `kelvary -` and plays Red Dog rounds through its pipes as the client would, one
// request at a time, waiting for each answer: deal, raise on a spread of 7 or more (else no
// raise), end of round. Prints the rounds per second.
//   bench_reddog_pipes [rounds] [seed]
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
constexpr std::int32_t BET = 1000;
constexpr std::int32_t START = 1300, DEAL = 1302, RAISE = 1303, NO_RAISE = 1304, END_ROUND = 1305;
constexpr std::int16_t WIDEST_SPREAD = 11;
constexpr std::int16_t RAISE_FROM_SPREAD = 7;

struct Reply {
    std::int32_t paid = 0;
    std::int16_t combination = 0;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start() { ask(START); }

    // One whole round; returns the amount paid back.
    std::int32_t playRound()
    {
        const Reply deal = ask(DEAL, BET);
        std::int32_t paid = deal.paid;
        if (deal.combination >= 1 && deal.combination <= WIDEST_SPREAD)
            paid += ask(deal.combination >= RAISE_FROM_SPREAD ? RAISE : NO_RAISE).paid;
        ask(END_ROUND);
        return paid;
    }

private:
    static testing_support::FrameClient::Options options(unsigned long long seed)
    {
        testing_support::FrameClient::Options chosen;
        chosen.seed = seed;
        return chosen;
    }

    // Sends a request and reads its answer; balance messages are passed over.
    Reply ask(std::int32_t code, std::int32_t amount = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code).writeInt(amount).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
        client_.send(request);
        for (;;) {
            auto message = client_.receive();
            if (!message)
                throw std::runtime_error("Kelvary stopped answering");
            if (message->getType() != mms::VEXO_GameSpecific)
                continue;
            if (message->getStatus() != mms::STATUS_ACK || message->readInt() != code)
                throw std::runtime_error("Kelvary refused a request of the script");
            Reply reply;
            message->readInt();
            reply.paid = message->readInt();
            message->readShort();
            reply.combination = message->readShort();
            return reply;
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
        std::cerr << "usage: bench_reddog_pipes [rounds] [seed]\n";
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
        std::cout << "red dog through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (paid back "
                  << static_cast<double>(paid) / (static_cast<double>(rounds) * BET) << " bets per round)\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
