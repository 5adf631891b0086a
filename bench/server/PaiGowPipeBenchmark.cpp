// Starts `kelvary -` and plays Pai Gow rounds through its pipes as the client would, one
// request at a time, waiting for each answer: deal, split, end of round. The script splits by a
// rule that is always allowed: the lowest card and the lowest card of another rank go low.
// Prints the rounds per second.
//   bench_paigow_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t BET = 1000;
constexpr std::int32_t START = 1200, DEAL = 1201, SPLIT = 1202, END_ROUND = 1203;
constexpr std::size_t HAND = 7;
constexpr std::uint8_t JOKER = 0x40;
constexpr int RANKS = 13;
constexpr int JOKER_RANK = RANKS;
constexpr std::uint8_t CLIENT_SPLIT_END = 0xFF;

// Two ranks up from 0, the ace 12; the joker above the ace.
int rankOf(std::uint8_t code) { return code == JOKER ? JOKER_RANK : code % RANKS; }

class PaiGowPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit PaiGowPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override { ask(START, {}); }

    std::int64_t playRound(int) override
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

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (paid back " << run.returnPer(BET) << " bets per round)";
    }

private:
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
        table_.send(request);
        mms::MMSIncomingMessage message = table_.answer(code);
        message.nextPart();
        return message;
    }

    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<PaiGowPlayer>(argc, argv, {"pai gow", "bench_paigow_pipes"});
}
