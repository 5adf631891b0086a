// Starts `kelvary -` and plays Free Ride rounds through its pipes as the client would, one
// request at a time, waiting for each answer: round, deal, two decisions (a unit rides when the
// cards seen already pay), result. Prints the rounds per second and the return per unit.
//   bench_freeride_pipes [rounds] [seed]
#include "FrameClient.h"
#include "MessageTypes.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int DEFAULT_ROUNDS = 20000;
constexpr unsigned long long DEFAULT_SEED = 1;
constexpr std::int32_t UNIT = 1000;
constexpr std::int32_t FR_START = 600, FR_ROUND = 601, FR_DEAL = 603, FR_BET = 604, FR_PASS = 605, FR_RESULT = 607;
constexpr int RANKS = 13;
constexpr int LOWEST_PAYING_PAIR = 10;  // ranks 1 ace .. 13 king, the ace counted 14

struct Reply {
    std::int32_t code = 0;
    std::array<std::int32_t, 3> ints{};
    std::vector<std::uint8_t> cards;
};

// Whether the cards seen so far already make a paying hand: a pair of tens or better, two pairs,
// three or four of a kind.
bool alreadyPays(const std::vector<std::uint8_t>& cards)
{
    std::array<int, RANKS> counts{};
    for (const std::uint8_t code : cards)
        ++counts[code % RANKS];
    int pairs = 0;
    for (int index = 0; index < RANKS; ++index) {
        const int rank = index == 0 ? 14 : index + 1;
        if (counts[index] >= 3 || (counts[index] == 2 && rank >= LOWEST_PAYING_PAIR))
            return true;
        pairs += counts[index] == 2 ? 1 : 0;
    }
    return pairs >= 2;
}

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        ask(FR_START);
        await(FR_START);
    }

    // One whole round; returns the net win in cents.
    std::int32_t playRound()
    {
        ask(FR_ROUND);
        await(FR_ROUND);
        ask(FR_DEAL, UNIT);
        std::vector<std::uint8_t> seen = await(FR_DEAL).cards;
        for (int decision = 0; decision < 2; ++decision) {
            const std::int32_t code = alreadyPays(seen) ? FR_BET : FR_PASS;
            ask(code);
            seen.push_back(await(code).cards.at(0));
        }
        ask(FR_RESULT);
        const Reply result = await(FR_RESULT);
        const std::int32_t stake = result.ints[0];
        const std::int32_t paid = result.ints[1];
        return paid > stake ? paid - stake : -stake;
    }

private:
    static testing_support::FrameClient::Options options(unsigned long long seed)
    {
        testing_support::FrameClient::Options chosen;
        chosen.seed = seed;
        return chosen;
    }

    void ask(std::int32_t code, std::int32_t amount = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code).writeInt(amount).writeInt(0).writeInt(0);
        request.writeShort(0).writeShort(0).writeShort(0).writeShort(0);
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
            for (std::int32_t& value : reply.ints)
                value = message->readInt();
            if (message->getPartCount() > 1)
                reply.cards = message->getPart(1);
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
        std::cerr << "usage: bench_freeride_pipes [rounds] [seed]\n";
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
        std::cout << "free ride through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (return per unit "
                  << static_cast<double>(net) / (static_cast<double>(rounds) * UNIT) << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
