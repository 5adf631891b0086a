// Starts `kelvary -` and plays blackjack rounds through its pipes as the client would, one
// request at a time, waiting for each answer: bet, deal, peek under an ace or ten, hit below
// 17, stand, dealer, result, end of round. Prints the rounds per second.
//   bench_blackjack_pipes [rounds] [seed]
#include "FrameClient.h"
#include "MessageTypes.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int DEFAULT_ROUNDS = 20000;
constexpr unsigned long long DEFAULT_SEED = 1;
constexpr std::int32_t BET = 1000;
constexpr int STANDS_ON = 17;

struct Packet {
    std::int32_t subtype = 0;
    std::int32_t amountA = 0;
    std::int16_t cardCount = 0;
    std::vector<std::uint8_t> cards;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(200).writeInt(0).writeInt(0).writeShort(6).writeShort(0).endPart();
        for (const int value : {0, 1, 0, 0, 1, 0})
            request.writeShort(value);
        client_.send(request);
        await(200);
    }

    // One whole round; returns the amount paid back.
    std::int32_t playRound()
    {
        ask(217);
        await(217);
        ask(205, BET);
        ask(215);
        std::vector<std::uint8_t> hand;
        std::uint8_t upCard = 0;
        for (;;) {
            const Packet packet = next();
            if (packet.subtype == 205)
                hand = packet.cards;
            if (packet.subtype == 215) {
                upCard = packet.cards.at(0);
                break;
            }
        }
        const int upRank = upCard % 13 + 1;
        bool dealerBlackjack = false;
        if (upRank == 1 || upRank >= 10) {
            ask(219);
            dealerBlackjack = await(219).cardCount == 1;
        }
        if (!dealerBlackjack) {
            while (value(hand) < STANDS_ON) {
                ask(201);
                hand.push_back(await(201).cards.at(0));
            }
            ask(204);
            await(204);
        }
        ask(211);
        await(211);
        ask(212);
        Packet result = next();
        while (result.subtype < 206 || result.subtype > 210)
            result = next();
        ask(213);
        await(213);
        return result.amountA;
    }

private:
    static testing_support::FrameClient::Options options(unsigned long long seed)
    {
        testing_support::FrameClient::Options chosen;
        chosen.seed = seed;
        return chosen;
    }

    static int value(const std::vector<std::uint8_t>& cards)
    {
        int sum = 0;
        bool ace = false;
        for (const std::uint8_t code : cards) {
            const int rank = code % 13 + 1;
            sum += rank < 10 ? rank : 10;
            ace = ace || rank == 1;
        }
        return ace && sum <= 11 ? sum + 10 : sum;
    }

    void ask(std::int32_t subtype, std::int32_t amountA = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(subtype).writeInt(amountA).writeInt(0).writeShort(0).writeShort(0);
        client_.send(request);
    }

    // The next blackjack packet; balance messages and notices are passed over.
    Packet next()
    {
        for (;;) {
            auto message = client_.receive();
            if (!message)
                throw std::runtime_error("Kelvary stopped answering");
            if (message->getType() != mms::VEXO_GameSpecific)
                continue;
            if (message->getStatus() != mms::STATUS_ACK)
                throw std::runtime_error("Kelvary refused a request of the script");
            Packet packet;
            packet.subtype = message->readInt();
            packet.amountA = message->readInt();
            message->readInt();
            packet.cardCount = message->readShort();
            if (packet.cardCount > 0)
                packet.cards = message->getPart(1);
            return packet;
        }
    }

    Packet await(std::int32_t subtype)
    {
        Packet packet = next();
        while (packet.subtype != subtype)
            packet = next();
        return packet;
    }

    testing_support::FrameClient client_;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : DEFAULT_ROUNDS;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : DEFAULT_SEED;
    if (rounds <= 0) {
        std::cerr << "usage: bench_blackjack_pipes [rounds] [seed]\n";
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
        std::cout << "blackjack through pipes: " << rounds << " rounds in " << elapsed.count() << " s = "
                  << static_cast<long long>(rounds / elapsed.count()) << " rounds/s (return "
                  << static_cast<double>(paid) / (static_cast<double>(rounds) * BET) << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
