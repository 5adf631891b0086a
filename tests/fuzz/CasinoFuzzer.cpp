// Drives the game server's dispatcher and every game module in process with sequences of
// casino-level and game-specific messages (other games' codes, wrong phases, hostile amounts
// come from the mutations). After each message the balance must be what the player was last
// told it is, so every booking of a stake or a return was announced, and it must lie within
// 0..2^31-1 with both pots non-negative.
#include "CasinoDispatcher.h"
#include "CasinoFuzzInput.h"
#include "MMSOutgoingMessage.h"
#include "MessageSender.h"
#include "MessageTypes.h"
#include "RandomSource.h"
#include "ServerLog.h"
#include "ServerSender.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>

namespace {

// Long enough for every round of every game, short enough to keep each run quick.
constexpr int MOST_MESSAGES = 400;
constexpr std::int64_t LARGEST_BALANCE = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void fail(const char* what, std::int64_t found, std::int64_t expected)
{
    std::fprintf(stderr, "casino fuzzer: %s: %lld, expected %lld\n", what, static_cast<long long>(found),
                 static_cast<long long>(expected));
    std::abort();
}

// Stands in for the connection: encodes every message as the connection would (a message too
// large for a frame fails to send there too) and keeps the balance the player was last told.
class BalanceLedger : public mms::MessageSender {
public:
    explicit BalanceLedger(std::int32_t start) : announced_(start) {}

    void send(const mms::MMSOutgoingMessage& message) override
    {
        static_cast<void>(message.toFrame());
        if (message.getType() != mms::VEXO_Bank || message.getPartCount() == 0)
            return;
        const mms::Bytes part = message.getPart(0);
        if (part.size() < 16)
            fail("bank message shorter than its pots", static_cast<std::int64_t>(part.size()), 20);
        // Balance messages and bank replies both carry the balance as words 2 and 3.
        announced_ = std::int64_t{wordAt(part, 2)} + wordAt(part, 3);
        if (announced_ < 0 || announced_ > LARGEST_BALANCE)
            fail("announced balance out of range", announced_, 0);
    }

    void check(const kelvary::UserBalance& balance) const
    {
        if (balance.winningsPot() < 0 || balance.depositPot() < 0)
            fail("negative pot", std::min(balance.winningsPot(), balance.depositPot()), 0);
        const std::int64_t total = std::int64_t{balance.winningsPot()} + balance.depositPot();
        if (total > LARGEST_BALANCE)
            fail("balance beyond 32 bits", total, LARGEST_BALANCE);
        if (total != announced_)
            fail("balance moved without being announced", total, announced_);
    }

private:
    static std::int32_t wordAt(const mms::Bytes& part, std::size_t word)
    {
        const std::size_t at = word * 4;
        return static_cast<std::int32_t>((std::uint32_t{part[at]} << 24) | (std::uint32_t{part[at + 1]} << 16) |
                                         (std::uint32_t{part[at + 2]} << 8) | std::uint32_t{part[at + 3]});
    }

    std::int64_t announced_;
};

}  // namespace

// A UB report is a finding like any crash.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static std::FILE* const nowhere = std::fopen("/dev/null", "w");
    if (nowhere)
        mms::ServerLog::setLogStream(nowhere);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    casinofuzz::CasinoFuzzInput input(data, size);
    kelvary::RandomSource::generator().setSeed(input.seed());
    BalanceLedger ledger(kelvary::CasinoAccount::START_DEPOSIT);
    kelvary::ServerSender sender(ledger);
    kelvary::CasinoDispatcher dispatcher(sender);
    for (int count = 0; count < MOST_MESSAGES; ++count) {
        auto message = input.next();
        if (!message)
            break;
        try {
            dispatcher.handleMessage(*message);
        } catch (const std::exception&) {
            // The session loop logs such a failure and takes the next message.
        }
        ledger.check(dispatcher.account().balance());
    }
    return 0;
}
