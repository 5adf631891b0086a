// Starts `kelvary -` and plays Jacks or Better rounds through its pipes as the client would, one
// request at a time, waiting for each answer: start of round, deal of 5 coins, a draw that
// keeps every card of a rank dealt more than once, result, end of round. Prints the rounds per
// second.
//   bench_videopoker_pipes [rounds] [seed]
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
constexpr std::int32_t START = 700, DEAL = 701, DRAW = 703, RESULT = 704, START_ROUND = 706, END_ROUND = 707;
constexpr std::int32_t DENOMINATION = 100;
constexpr std::int32_t BET = 5 * DENOMINATION;
constexpr int RANKS = 13;

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        writeHeader(request, START, 0, 0, 0);
        request.endPart();
        for (const int value : {0, 1, 0, 0, 1})
            request.writeShort(value);
        client_.send(request);
        await(START);
    }

    // One whole round; returns the amount paid back.
    std::int32_t playRound()
    {
        ask(START_ROUND, 0, 0);
        await(START_ROUND);
        ask(DEAL, BET, DENOMINATION);
        const std::vector<std::uint8_t> hand = await(DEAL).getPart(1);
        ask(DRAW, 0, 0, unmatchedPositions(hand));
        mms::MMSIncomingMessage result = await(RESULT);
        const std::int32_t paid = result.readInt();
        ask(END_ROUND, 0, 0);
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

    static void writeHeader(mms::MMSOutgoingMessage& request, std::int32_t code, std::int32_t a, std::int32_t b,
                            std::int32_t c)
    {
        request.writeInt(code).writeInt(a).writeShort(b).writeShort(c).writeInt(0);
    }

    // A request header; the header's C counts the bytes of the second part.
    void ask(std::int32_t code, std::int32_t a, std::int32_t b, const std::vector<std::uint8_t>& secondPart = {})
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        writeHeader(request, code, a, b, static_cast<std::int32_t>(secondPart.size()));
        if (!secondPart.empty())
            request.endPart().writeBytes(secondPart);
        client_.send(request);
    }

    // The positions of cards whose rank was dealt only once.
    static std::vector<std::uint8_t> unmatchedPositions(const std::vector<std::uint8_t>& hand)
    {
        std::array<int, RANKS> dealt{};
        for (const std::uint8_t code : hand)
            ++dealt[code % RANKS];
        std::vector<std::uint8_t> positions;
        for (std::size_t position = 0; position < hand.size(); ++position) {
            if (dealt[hand[position] % RANKS] == 1)
                positions.push_back(static_cast<std::uint8_t>(position));
        }
        return positions;
    }

    // The reply with that code, read past its code; balance messages and new cards are passed over.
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
        std::cerr << "usage: bench_videopoker_pipes [rounds] [seed]\n";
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
        std::cout << "video poker through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (return "
                  << static_cast<double>(paid) / (static_cast<double>(rounds) * BET) << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
