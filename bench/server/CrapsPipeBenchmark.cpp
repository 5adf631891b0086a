// Starts `kelvary -` and plays craps through its pipes as the client would, one request at a
// time, waiting for each answer. A round is one pass-line bet from its come-out to its decision:
// open the round, put the pass line on, then for every roll a field bet and the roll, until
// the pass line is decided; the round is ended when the layout is empty. Prints the rounds and
// the rolls per second.
//   bench_craps_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t START = 300, ROUND = 301, PLACE = 302, ROLL = 304, END_ROUND = 305;
constexpr std::int16_t PASS_LINE = 0, FIELD = 11;
constexpr std::int32_t PASS_STAKE = 1000, FIELD_STAKE = 100;

class CrapsPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit CrapsPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        table_.ask(START);
        table_.await(START);
    }

    // One pass-line bet to its decision; returns the amount paid back over its rolls.
    std::int64_t playRound(int) override
    {
        table_.ask(ROUND);
        table_.await(ROUND);
        const std::int32_t pass = place(PASS_LINE, PASS_STAKE);
        std::int32_t paid = 0;
        for (bool decided = false; !decided;) {
            place(FIELD, FIELD_STAKE);
            table_.ask(ROLL);
            mms::MMSIncomingMessage reply = table_.await(ROLL);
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
        table_.ask(END_ROUND);
        table_.await(END_ROUND);
        return paid;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        const double staked = static_cast<double>(run.rounds) * PASS_STAKE + static_cast<double>(rolls_) * FIELD_STAKE;
        out << run.rounds << " pass-line rounds (" << rolls_ << " rolls) in " << run.seconds << " s = "
            << run.perSecond(run.rounds) << " rounds/s, " << run.perSecond(static_cast<double>(rolls_))
            << " rolls/s (return " << static_cast<double>(run.paid) / staked << ")";
    }

private:
    std::int32_t place(std::int16_t type, std::int32_t amount)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(PLACE).endPart().writeInt(0).writeShort(type).writeShort(0).writeInt(amount);
        table_.send(request);
        mms::MMSIncomingMessage reply = table_.await(PLACE);
        reply.nextPart();
        return reply.readInt();
    }

    casino_bench::BenchTable& table_;
    long long rolls_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<CrapsPlayer>(argc, argv, {"craps", "bench_craps_pipes", 10000});
}
