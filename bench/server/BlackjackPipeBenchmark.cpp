// Starts `kelvary -` and plays blackjack rounds through its pipes as the client would, one
// request at a time, waiting for each answer: bet, deal, peek under an ace or ten, hit below
// 17, stand, dealer, result, end of round. Prints the rounds per second.
//   bench_blackjack_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t BET = 1000;
constexpr int STANDS_ON = 17;

// One reply in the fields the script uses. cards stays empty when the reply counts no cards.
struct Packet {
    std::int32_t subtype = 0;
    std::int32_t amountA = 0;
    std::int16_t cardCount = 0;
    std::vector<std::uint8_t> cards;
};

class BlackjackPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit BlackjackPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(200).writeInt(0).writeInt(0).writeShort(6).writeShort(0).endPart();
        for (const int value : {0, 1, 0, 0, 1, 0})
            request.writeShort(value);
        table_.send(request);
        await(200);
    }

    // Plays one round and returns the amount of its result packet. Each step waits for its own
    // reply before the next request, except the bet and the deal, which are sent together.
    std::int64_t playRound(int) override
    {
        ask(217);
        await(217);
        ask(205, BET);
        ask(215);
        std::vector<std::uint8_t> hand;
        std::uint8_t upCard = 0;
        // Collects the replies to both requests: the hand comes from 205, and 215 ends the loop.
        // Waiting for 215 with await would throw the hand away.
        for (;;) {
            const Packet packet = next();
            if (packet.subtype == 205)
                hand = packet.cards;
            if (packet.subtype == 215) {
                upCard = packet.cards.at(0);
                break;
            }
        }
        // A code's remainder by 13 gives the rank, 1 for an ace up to 13: code 25 has remainder 12
        // and rank 13.
        const int upRank = upCard % 13 + 1;
        bool dealerBlackjack = false;
        if (upRank == 1 || upRank >= 10) {
            ask(219);
            // A count of one card in the peek reply is taken as a dealer blackjack; the player
            // then neither hits nor stands.
            dealerBlackjack = await(219).cardCount == 1;
        }
        if (!dealerBlackjack) {
            // The value is worked out afresh after each card, since an ace may drop from 11 to 1.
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
        // The result arrives under one of the subtypes 206 to 210; packets outside that range are
        // passed over.
        while (result.subtype < 206 || result.subtype > 210)
            result = next();
        ask(213);
        await(213);
        return result.amountA;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (return " << run.returnPer(BET) << ")";
    }

private:
    // Aces count 1 at first, and one of them becomes 11 if the hand stays within 21. Ace and 6
    // make 7, then 17; with a ten added the sum is 17 and stays so. Two aces make 12.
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

    // Requests share one fixed layout, with zeros in the fields this script does not use.
    void ask(std::int32_t subtype, std::int32_t amountA = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(subtype).writeInt(amountA).writeInt(0).writeShort(0).writeShort(0);
        table_.send(request);
    }

    // The next blackjack packet; balance messages and notices are passed over.
    Packet next()
    {
        mms::MMSIncomingMessage message = table_.next();
        Packet packet;
        packet.subtype = message.readInt();
        packet.amountA = message.readInt();
        message.readInt();
        packet.cardCount = message.readShort();
        // The cards lie in a part of their own, which is fetched only when the count announces
        // some.
        if (packet.cardCount > 0)
            packet.cards = message.getPart(1);
        return packet;
    }

    // Discards packets with other subtypes, so anything needed from them must be read through next
    // instead.
    Packet await(std::int32_t subtype)
    {
        Packet packet = next();
        while (packet.subtype != subtype)
            packet = next();
        return packet;
    }

    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<BlackjackPlayer>(argc, argv, {"blackjack", "bench_blackjack_pipes"});
}
