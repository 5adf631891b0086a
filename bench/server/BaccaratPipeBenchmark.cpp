// Starts `kelvary -` and plays baccarat coups through its pipes as the client would, one request
// at a time, waiting for each answer: a deal with the player or the banker staked (in turn) and
// a tie stake beside it, then the end of the coup. Prints the rounds per second.
//   bench_baccarat_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t START = 1100, DEAL = 1101, END_ROUND = 1102;
constexpr std::int32_t STAKE = 1000;
constexpr std::int32_t TIE_STAKE = 100;

class BaccaratPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit BaccaratPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(START).endPart();
        for (const int value : {1, 0, 0, 0, 1})
            request.writeShort(value);
        request.writeByte(0).writeByte(0);
        table_.send(request);
        table_.await(START);
    }

    // The player is staked on even coups, the banker on odd ones.
    std::int64_t playRound(int index) override
    {
        const bool onPlayer = index % 2 == 0;
        mms::MMSOutgoingMessage deal(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        deal.writeInt(DEAL).endPart().writeInt(onPlayer ? STAKE : 0).writeInt(onPlayer ? 0 : STAKE).writeInt(TIE_STAKE);
        table_.send(deal);
        mms::MMSIncomingMessage reply = table_.await(DEAL);
        reply.nextPart();
        std::uint8_t cards[8];
        reply.readFully(cards, sizeof cards);
        std::int32_t paid = 0;
        for (int spot = 0; spot < 3; ++spot)
            paid += reply.readInt();
        table_.ask(END_ROUND);
        table_.await(END_ROUND);
        return paid;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (return " << run.returnPer(STAKE + TIE_STAKE) << ")";
    }

private:
    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<BaccaratPlayer>(argc, argv, {"baccarat", "bench_baccarat_pipes"});
}
