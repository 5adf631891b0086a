// Starts `kelvary -` and plays sic bo rounds through its pipes as the client would, one request
// at a time, waiting for each answer: a round with a single number, a combination, a total and
// low on it, then the end of the round. Prints the rounds per second.
//   bench_sicbo_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t START = 1500, ROUND = 1501, END_ROUND = 1502;
// Type, spot, amount.
constexpr std::int32_t BETS[][3] = {{1, 4, 200}, {2, 7, 200}, {3, 10, 200}, {4, 1, 400}};
constexpr std::int32_t STAKE = 1000;

class SicBoPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit SicBoPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(START).endPart().writeShort(1).writeShort(0);
        table_.send(request);
        table_.await(START);
    }

    std::int64_t playRound(int) override
    {
        mms::MMSOutgoingMessage round(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        round.writeInt(ROUND);
        for (const auto& bet : BETS)
            round.endPart().writeInt(bet[0]).writeInt(bet[1]).writeInt(bet[2]);
        table_.send(round);
        mms::MMSIncomingMessage reply = table_.await(ROUND);
        reply.nextPart();
        for (int die = 0; die < 4; ++die)
            reply.readShort();
        const std::int32_t paid = reply.readInt();
        table_.ask(END_ROUND);
        table_.await(END_ROUND);
        return paid;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (return " << run.returnPer(STAKE) << ")";
    }

private:
    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<SicBoPlayer>(argc, argv, {"sic bo", "bench_sicbo_pipes"});
}
