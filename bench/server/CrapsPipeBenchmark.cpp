// Starts `kelvary -` and plays craps through its pipes as the client would, one request at a
// time, waiting for each answer. A round is one pass-line bet from its come-out to its decision:
// open the round, put the pass line on, then for every roll a field bet and the roll, until
// the pass line is decided; the round is ended when the layout is empty. Prints the rounds and
// the rolls per second.
//   bench_craps_pipes [rounds] [seed]
#include "FrameClient.h"
#include "MessageTypes.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {

constexpr int DEFAULT_ROUNDS = 10000;
constexpr unsigned long long DEFAULT_SEED = 1;
constexpr std::int32_t START = 300, ROUND = 301, PLACE = 302, ROLL = 304, END_ROUND = 305;
constexpr std::int16_t PASS_LINE = 0, FIELD = 11;
constexpr std::int32_t PASS_STAKE = 1000, FIELD_STAKE = 100;

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(unsigned long long seed) : client_(options(seed)) {}

    void start()
    {
        ask(START);
        await(START);
    }

    // One pass-line bet to its decision; returns the amount paid back over its rolls.
    std::int32_t playRound()
    {
        ask(ROUND);
        await(ROUND);
        const std::int32_t pass = place(PASS_LINE, PASS_STAKE);
        std::int32_t paid = 0;
        for (bool decided = false; !decided;) {
            place(FIELD, FIELD_STAKE);
            ask(ROLL);
            mms::MMSIncomingMessage reply = await(ROLL);
            ++rolls_;
            reply.nextPart();
            reply.readShort();
            reply.readShort();
            paid += reply.readInt();
            for (std::int32_t part = 2; part < reply.getPartCount(); ++part) {
                reply.nextPart();
                decided = decided || reply.readInt() == pass;
            }
        }
        // The field bet and the pass line were both decided by the last roll: the layout is empty.
        ask(END_ROUND);
        await(END_ROUND);
        return paid;
    }

    long long rolls() const { return rolls_; }

private:
    static testing_support::FrameClient::Options options(unsigned long long seed)
    {
        testing_support::FrameClient::Options chosen;
        chosen.seed = seed;
        return chosen;
    }

    std::int32_t place(std::int16_t type, std::int32_t amount)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(PLACE).endPart().writeInt(0).writeShort(type).writeShort(0).writeInt(amount);
        client_.send(request);
        mms::MMSIncomingMessage reply = await(PLACE);
        reply.nextPart();
        return reply.readInt();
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
    long long rolls_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : DEFAULT_ROUNDS;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : DEFAULT_SEED;
    if (rounds <= 0) {
        std::cerr << "usage: bench_craps_pipes [rounds] [seed]\n";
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
        const double staked =
            static_cast<double>(rounds) * PASS_STAKE + static_cast<double>(player.rolls()) * FIELD_STAKE;
        std::cout << "craps through pipes: " << rounds << " pass-line rounds (" << player.rolls() << " rolls) in "
                  << elapsed.count() << " s = " << static_cast<long long>(rounds / elapsed.count()) << " rounds/s, "
                  << static_cast<long long>(player.rolls() / elapsed.count()) << " rolls/s (return "
                  << static_cast<double>(paid) / staked << ")\n";
    } catch (const std::exception& error) {
        std::cerr << "benchmark failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
