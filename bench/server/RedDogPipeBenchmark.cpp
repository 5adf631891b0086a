// Starts `kelvary -` and plays Red Dog rounds through its pipes as the client would, one
// request at a time, waiting for each answer: deal, raise on a spread of 7 or more (else no
// raise), end of round. Prints the rounds per second.
//   bench_reddog_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t BET = 1000;
constexpr std::int32_t START = 1300, DEAL = 1302, RAISE = 1303, NO_RAISE = 1304, END_ROUND = 1305;
constexpr std::int16_t WIDEST_SPREAD = 11;
constexpr std::int16_t RAISE_FROM_SPREAD = 7;

struct Reply {
    std::int32_t paid = 0;
    std::int16_t combination = 0;
};

class RedDogPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit RedDogPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override { ask(START); }

    std::int64_t playRound(int) override
    {
        const Reply deal = ask(DEAL, BET);
        std::int32_t paid = deal.paid;
        if (deal.combination >= 1 && deal.combination <= WIDEST_SPREAD)
            paid += ask(deal.combination >= RAISE_FROM_SPREAD ? RAISE : NO_RAISE).paid;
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
        request.writeInt(code).writeInt(amount).writeInt(0).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
        table_.send(request);
        mms::MMSIncomingMessage message = table_.answer(code);
        Reply reply;
        message.readInt();
        reply.paid = message.readInt();
        message.readShort();
        reply.combination = message.readShort();
        return reply;
    }

    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<RedDogPlayer>(argc, argv, {"red dog", "bench_reddog_pipes"});
}
