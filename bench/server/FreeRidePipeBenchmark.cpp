// Starts `kelvary -` and plays Free Ride rounds through its pipes as the client would, one
// request at a time, waiting for each answer: round, deal, two decisions (a unit rides when the
// cards seen already pay), result. Prints the rounds per second and the return per unit.
//   bench_freeride_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t UNIT = 1000;
constexpr std::int32_t FR_START = 600, FR_ROUND = 601, FR_DEAL = 603, FR_BET = 604, FR_PASS = 605, FR_RESULT = 607;
constexpr int RANKS = 13;
constexpr int LOWEST_PAYING_PAIR = 10;  // ranks 1 ace .. 13 king, the ace counted 14

struct Reply {
    std::int32_t code = 0;
    std::array<std::int32_t, 3> ints{};
    std::vector<std::uint8_t> cards;
};

// Whether the cards seen so far already make a paying hand: a pair of tens or better, two pairs,
// three or four of a kind.
bool alreadyPays(const std::vector<std::uint8_t>& cards)
{
    std::array<int, RANKS> counts{};
    for (const std::uint8_t code : cards)
        ++counts[code % RANKS];
    int pairs = 0;
    for (int index = 0; index < RANKS; ++index) {
        const int rank = index == 0 ? 14 : index + 1;
        if (counts[index] >= 3 || (counts[index] == 2 && rank >= LOWEST_PAYING_PAIR))
            return true;
        pairs += counts[index] == 2 ? 1 : 0;
    }
    return pairs >= 2;
}

class FreeRidePlayer : public casino_bench::ScriptedPlayer {
public:
    explicit FreeRidePlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        ask(FR_START);
        await(FR_START);
    }

    std::int64_t playRound(int) override
    {
        ask(FR_ROUND);
        await(FR_ROUND);
        ask(FR_DEAL, UNIT);
        std::vector<std::uint8_t> seen = await(FR_DEAL).cards;
        for (int decision = 0; decision < 2; ++decision) {
            const std::int32_t code = alreadyPays(seen) ? FR_BET : FR_PASS;
            ask(code);
            seen.push_back(await(code).cards.at(0));
        }
        ask(FR_RESULT);
        const Reply result = await(FR_RESULT);
        const std::int32_t stake = result.ints[0];
        const std::int32_t paid = result.ints[1];
        return paid > stake ? paid - stake : -stake;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (return per unit " << run.returnPer(UNIT) << ")";
    }

private:
    void ask(std::int32_t code, std::int32_t amount = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code).writeInt(amount).writeInt(0).writeInt(0);
        request.writeShort(0).writeShort(0).writeShort(0).writeShort(0);
        table_.send(request);
    }

    // The next reply of the game; balance messages and notices are passed over.
    Reply next()
    {
        mms::MMSIncomingMessage message = table_.next();
        Reply reply;
        reply.code = message.readInt();
        for (std::int32_t& value : reply.ints)
            value = message.readInt();
        if (message.getPartCount() > 1)
            reply.cards = message.getPart(1);
        return reply;
    }

    Reply await(std::int32_t code)
    {
        Reply reply = next();
        while (reply.code != code)
            reply = next();
        return reply;
    }

    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<FreeRidePlayer>(argc, argv, {"free ride", "bench_freeride_pipes"});
}
