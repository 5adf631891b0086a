// Starts `kelvary -` and plays Caribbean poker rounds through its pipes as the client would, one
// request at a time, waiting for each answer: round, ante and deal, raise with a pair or better
// or fold, end of round. Prints the rounds per second and the return per ante.
//   bench_caribbean_pipes [rounds] [seed]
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
constexpr std::int32_t ANTE = 1000;
constexpr std::int32_t CP_START = 400, CP_ROUND = 401, CP_END_ROUND = 402, CP_BET = 403, CP_RAISE = 404,
                       CP_FOLD = 405, CP_PLAYER_WINS = 407, CP_DEALER_WINS = 408, CP_TIE = 409,
                       CP_NOT_QUALIFIED = 412;

struct Reply {
    std::int32_t code = 0;
    std::int32_t amount = 0;
    std::int16_t handValue = 0;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        ask(CP_START);
        await(CP_START);
    }

    // One whole round; returns the net win in cents.
    std::int32_t playRound()
    {
        ask(CP_ROUND);
        await(CP_ROUND);
        ask(CP_BET, ANTE);
        const int category = await(CP_BET).handValue;
        std::int32_t net = -ANTE;
        if (category >= 1) {
            ask(CP_RAISE);
            net = settle();
        } else {
            ask(CP_FOLD);
            await(CP_FOLD);
        }
        ask(CP_END_ROUND);
        await(CP_END_ROUND);
        return net;
    }

private:
    static testing_support::FrameClient::Options options(unsigned long long seed)
    {
        testing_support::FrameClient::Options chosen;
        chosen.seed = seed;
        return chosen;
    }

    // The net of a raised round from its result message.
    std::int32_t settle()
    {
        for (;;) {
            const Reply reply = next();
            switch (reply.code) {
            case CP_PLAYER_WINS:
            case CP_NOT_QUALIFIED: return reply.amount;
            case CP_TIE: return 0;
            case CP_DEALER_WINS: return -3 * ANTE;
            default: break;
            }
        }
    }

    void ask(std::int32_t code, std::int32_t amount = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code).writeInt(amount).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
        client_.send(request);
    }

    // The next reply of the game; balance messages and notices are passed over.
    Reply next()
    {
        for (;;) {
            auto message = client_.receive();
            if (!message)
                throw std::runtime_error("Kelvary stopped answering");
            if (message->getType() != mms::VEXO_GameSpecific)
                continue;
            if (message->getStatus() != mms::STATUS_ACK)
                throw std::runtime_error("Kelvary refused a request of the script");
            Reply reply;
            reply.code = message->readInt();
            reply.amount = message->readInt();
            message->readShort();
            message->readShort();
            reply.handValue = message->readShort();
            return reply;
        }
    }

    Reply await(std::int32_t code)
    {
        Reply reply = next();
        while (reply.code != code)
            reply = next();
        return reply;
    }

    testing_support::FrameClient client_;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : DEFAULT_ROUNDS;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : DEFAULT_SEED;
    if (rounds <= 0) {
        std::cerr << "usage: bench_caribbean_pipes [rounds] [seed]\n";
        return 2;
    }
    try {
        ScriptedPlayer player(seed);
        player.start();
        long long net = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round)
            net += player.playRound();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::cout << "caribbean poker through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (return per ante "
                  << static_cast<double>(net) / (static_cast<double>(rounds) * ANTE) << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
