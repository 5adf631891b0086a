// Starts `kelvary -` and plays Caribbean poker rounds through its pipes as the client would, one
// request at a time, waiting for each answer: round, ante and deal, raise with a pair or better
// or fold, end of round. Prints the rounds per second and the return per ante.
//   bench_caribbean_pipes [rounds] [seed]
#include "MessageTypes.h"
#include "PipeBenchmark.h"

#include <cstdint>

namespace {

constexpr std::int32_t ANTE = 1000;
constexpr std::int32_t CP_START = 400, CP_ROUND = 401, CP_END_ROUND = 402, CP_BET = 403, CP_RAISE = 404,
                       CP_FOLD = 405, CP_PLAYER_WINS = 407, CP_DEALER_WINS = 408, CP_TIE = 409,
                       CP_NOT_QUALIFIED = 412;

struct Reply {
    std::int32_t code = 0;
    std::int32_t amount = 0;
    std::int16_t handValue = 0;
};

class CaribbeanPlayer : public casino_bench::ScriptedPlayer {
public:
    explicit CaribbeanPlayer(casino_bench::BenchTable& table) : table_(table) {}

    void start() override
    {
        ask(CP_START);
        await(CP_START);
    }

    std::int64_t playRound(int) override
    {
        ask(CP_ROUND);
        await(CP_ROUND);
        ask(CP_BET, ANTE);
        const int category = await(CP_BET).handValue;
        std::int32_t net = -ANTE;
        if (category >= 1) {
            ask(CP_RAISE);
            net = settle();
        } else {
            ask(CP_FOLD);
            await(CP_FOLD);
        }
        ask(CP_END_ROUND);
        await(CP_END_ROUND);
        return net;
    }

    void report(std::ostream& out, const casino_bench::RunFigures& run) const override
    {
        run.writeRate(out);
        out << " (return per ante " << run.returnPer(ANTE) << ")";
    }

private:
    // The net of a raised round from its result message.
    std::int32_t settle()
    {
        for (;;) {
            const Reply reply = next();
            switch (reply.code) {
            case CP_PLAYER_WINS:
            case CP_NOT_QUALIFIED: return reply.amount;
            case CP_TIE: return 0;
            case CP_DEALER_WINS: return -3 * ANTE;
            default: break;
            }
        }
    }

    void ask(std::int32_t code, std::int32_t amount = 0)
    {
        mms::MMSOutgoingMessage request(mms::VEXO_GameSpecific, mms::STATUS_REQUEST);
        request.writeInt(code).writeInt(amount).writeShort(0).writeShort(0).writeShort(0).writeByte(0).writeByte(0);
        table_.send(request);
    }

    // The next reply of the game; balance messages and notices are passed over.
    Reply next()
    {
        mms::MMSIncomingMessage message = table_.next();
        Reply reply;
        reply.code = message.readInt();
        reply.amount = message.readInt();
        message.readShort();
        message.readShort();
        reply.handValue = message.readShort();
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
    return casino_bench::runPipeBenchmark<CaribbeanPlayer>(argc, argv, {"caribbean poker", "bench_caribbean_pipes"});
}
