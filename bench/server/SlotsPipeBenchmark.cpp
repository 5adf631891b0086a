// Starts `kelvary -` and plays slot spins through its pipes as the client would, one request at
// a time, waiting for each answer: a spin of 3 coins of 25 cents on the RozurIvira machine
// (variation 3, with its progressive jackpot), then the end of the round. Prints the rounds per
// second.
//   bench_slots_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t START = 1000, SPIN = 1001, END_ROUND = 1002;
constexpr std::int16_t VARIATION = 3;
constexpr std::int16_t COINS = 3;
constexpr std::int16_t DENOMINATION = 25;

class SlotsPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit SlotsPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(START).endPart();
        for (const int value : {0, 0, int{VARIATION}, 0, 1})
            request.writeShort(value);
        table_.send(request);
        table_.await(START);
    }

    std::int64_t playRound(int) override
    {
        mms::MMSOutgoingMessage spin(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        spin.writeInt(SPIN).endPart().writeShort(COINS).writeShort(DENOMINATION);
        table_.send(spin);
        mms::MMSIncomingMessage reply = table_.await(SPIN);
        reply.nextPart();
        const std::int32_t paid = reply.readInt();
        table_.ask(END_ROUND);
        table_.await(END_ROUND);
        return paid;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (return " << run.returnPer(COINS * DENOMINATION) << ")";
    }

private:
    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<SlotsPlayer>(argc, argv, {"slots", "bench_slots_pipes"});
}
