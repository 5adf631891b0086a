// Starts `kelvary -` and plays Battle Royal rounds through its pipes as the client would, one
// request at a time, waiting for each answer: deal, battle on equal ranks, end of round. Prints
// the rounds per second.
//   bench_battleroyal_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t BET = 1000;
constexpr std::int32_t START = 1400, DEAL = 1402, BATTLE = 1403, END_ROUND = 1405;
constexpr std::int16_t EQUAL_RANKS = 0;

struct Reply {
    std::int32_t paid = 0;
    std::int16_t result = 0;
};

class BattleRoyalPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit BattleRoyalPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override { ask(START); }

    std::int64_t playRound(int) override
    {
        const Reply deal = ask(DEAL, BET);
        std::int32_t paid = deal.paid;
        if (deal.result == EQUAL_RANKS)
            paid += ask(BATTLE).paid;
        ask(END_ROUND);
        return paid;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (paid back " << run.returnPer(BET) << " bets per round)";
    }

private:
    Reply ask(std::int32_t code, std::int32_t amount = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code).writeInt(amount).writeInt(0).writeInt(0);
        table_.send(request);
        mms::MMSIncomingMessage message = table_.answer(code);
        Reply reply;
        message.readInt();
        reply.paid = message.readInt();
        message.readShort();
        reply.result = message.readShort();
        return reply;
    }

    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<BattleRoyalPlayer>(argc, argv, {"battle royal", "bench_battleroyal_pipes"});
}
