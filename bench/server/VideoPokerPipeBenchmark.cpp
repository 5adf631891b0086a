// Starts `kelvary -` and plays Jacks or Better rounds through its pipes as the client would, one
// request at a time, waiting for each answer: start of round, deal of 5 coins, a draw that
// keeps every card of a rank dealt more than once, result, end of round. Prints the rounds per
// second.
//   bench_videopoker_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int32_t START = 700, DEAL = 701, DRAW = 703, RESULT = 704, START_ROUND = 706, END_ROUND = 707;
constexpr std::int32_t DENOMINATION = 100;
constexpr std::int32_t BET = 5 * DENOMINATION;
constexpr int RANKS = 13;

class VideoPokerPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit VideoPokerPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        writeHeader(request, START, 0, 0, 0);
        request.endPart();
        for (const int value : {0, 1, 0, 0, 1})
            request.writeShort(value);
        table_.send(request);
        table_.await(START);
    }

    std::int64_t playRound(int) override
    {
        ask(START_ROUND, 0, 0);
        table_.await(START_ROUND);
        ask(DEAL, BET, DENOMINATION);
        const std::vector<std::uint8_t> hand = table_.await(DEAL).getPart(1);
        ask(DRAW, 0, 0, unmatchedPositions(hand));
        mms::MMSIncomingMessage result = table_.await(RESULT);
        const std::int32_t paid = result.readInt();
        ask(END_ROUND, 0, 0);
        table_.await(END_ROUND);
        return paid;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (return " << run.returnPer(BET) << ")";
    }

private:
    static void writeHeader(mms::MMSOutgoingMessage& request, std::int32_t code, std::int32_t a, std::int32_t b,
                            std::int32_t c)
    {
        request.writeInt(code).writeInt(a).writeShort(b).writeShort(c).writeInt(0);
    }

    // A request header; the header's C counts the bytes of the second part.
    void ask(std::int32_t code, std::int32_t a, std::int32_t b, const std::vector<std::uint8_t>& secondPart = {})
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        writeHeader(request, code, a, b, static_cast<std::int32_t>(secondPart.size()));
        if (!secondPart.empty())
            request.endPart().writeBytes(secondPart);
        table_.send(request);
    }

    // The positions of cards whose rank was dealt only once.
    static std::vector<std::uint8_t> unmatchedPositions(const std::vector<std::uint8_t>& hand)
    {
        std::array<int, RANKS> dealt{};
        for (const std::uint8_t code : hand)
            ++dealt[code % RANKS];
        std::vector<std::uint8_t> positions;
        for (std::size_t position = 0; position < hand.size(); ++position) {
            if (dealt[hand[position] % RANKS] == 1)
                positions.push_back(static_cast<std::uint8_t>(position));
        }
        return positions;
    }

    casino_bench::BenchTable& table_;
};

}  // namespace

int main(int argc, char** argv)
{
    return casino_bench::runPipeBenchmark<VideoPokerPlayer>(argc, argv, {"video poker", "bench_videopoker_pipes"});
}
