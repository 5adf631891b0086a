// Starts `kelvary -` and plays Pai Gow rounds through its pipes as the client would, one
// request at a time, waiting for each answer: deal, split, end of round. The script splits by a
// rule that is always allowed: the lowest card and the lowest card of another rank go low.
// Prints the rounds per second.
//   bench_paigow_pipes [rounds] [seed]
#include "FrameClient.h"
#include "MessageTypes.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int DEFAULT_ROUNDS = 20000;
constexpr unsigned long long DEFAULT_SEED = 1;
constexpr std::int32_t BET = 1000;
constexpr std::int32_t START = 1200, DEAL = 1201, SPLIT = 1202, END_ROUND = 1203;
constexpr std::size_t HAND = 7;
constexpr std::uint8_t JOKER = 0x40;
constexpr int RANKS = 13;
constexpr int JOKER_RANK = RANKS;
constexpr std::uint8_t CLIENT_SPLIT_END = 0xFF;

// Two ranks up from 0, the ace 12; the joker above the ace.
int rankOf(std::uint8_t code) { return code == JOKER ? JOKER_RANK : code % RANKS; }

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start() { ask(START, {}); }

    // One whole round; returns the amount paid back.
    std::int32_t playRound()
    {
        mms::MMSIncomingMessage deal = ask(DEAL, {0, 0, 0, 0});
        std::vector<std::uint8_t> cards(HAND);
        for (std::uint8_t& card : cards)
            card = static_cast<std::uint8_t>(deal.readByte());
        mms::MMSIncomingMessage split = ask(SPLIT, splitOf(cards));
        for (std::size_t skipped = 0; skipped <= HAND; ++skipped)
            split.readByte();
        const std::int32_t net = split.readInt();
        ask(END_ROUND, {});
        return net < 0 ? 0 : BET + net;
    }

private:
    static testing_support::FrameClient::Options options(unsigned long long seed)
    {
        testing_support::FrameClient::Options chosen;
        chosen.seed = seed;
        return chosen;
    }

    static std::vector<std::uint8_t> splitOf(std::vector<std::uint8_t> cards)
    {
        std::sort(cards.begin(), cards.end(), [](std::uint8_t a, std::uint8_t b) { return rankOf(a) > rankOf(b); });
        const auto other = std::find_if(cards.rbegin(), cards.rend(),
                                        [&](std::uint8_t card) { return rankOf(card) != rankOf(cards.back()); });
        const std::uint8_t lowest = cards.back();
        const std::uint8_t next = *other;
        cards.erase(std::next(other).base());
        cards.pop_back();
        cards.push_back(next);
        cards.push_back(lowest);
        cards.push_back(CLIENT_SPLIT_END);
        return cards;
    }

    // Sends a request (its data, if any, in part 1) and reads its answer positioned at part 1;
    // balance messages are passed over.
    mms::MMSIncomingMessage ask(std::int32_t code, const std::vector<std::uint8_t>& data)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code);
        if (code == DEAL)
            request.endPart().writeInt(BET);
        else if (!data.empty())
            request.endPart().writeBytes(data);
        client_.send(request);
        for (;;) {
            auto message = client_.receive();
            if (!message)
                throw std::runtime_error("Kelvary stopped answering");
            if (message->getType() != mms::VEXO_GameSpecific)
                continue;
            if (message->getStatus() != mms::STATUS_ACK || message->readInt() != code)
                throw std::runtime_error("Kelvary refused a request of the script");
            message->nextPart();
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
        std::cerr << "usage: bench_paigow_pipes [rounds] [seed]\n";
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
        std::cout << "pai gow through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (paid back "
                  << static_cast<double>(paid) / (static_cast<double>(rounds) * BET) << " bets per round)\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
