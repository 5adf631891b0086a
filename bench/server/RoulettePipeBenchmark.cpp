// Starts `kelvary -` and plays roulette spins through its pipes as the client would, one request
// at a time, waiting for each answer: a spin with a straight, a split, a dozen and red on it,
// then the end of the round. Prints the rounds per second.
//   bench_roulette_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t START = 500, SPIN = 501, END_ROUND = 502;
constexpr std::int32_t BETS[][2] = {{17, 200}, {51, 200}, {43, 300}, {49, 300}};
constexpr std::int32_t STAKE = 1000;

class RoulettePlayer : public casino_bench::ScriptedPlayer {
public:
    explicit RoulettePlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        table_.ask(START);
        table_.await(START);
    }

    std::int64_t playRound(int) override
    {
        mms::MMSOutgoingMessage spin(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        spin.writeInt(SPIN);
        for (const auto& bet : BETS)
            spin.endPart().writeInt(bet[0]).writeInt(bet[1]);
        table_.send(spin);
        mms::MMSIncomingMessage reply = table_.await(SPIN);
        reply.nextPart();
        reply.readInt();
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
    return casino_bench::runPipeBenchmark<RoulettePlayer>(argc, argv, {"roulette", "bench_roulette_pipes"});
}
