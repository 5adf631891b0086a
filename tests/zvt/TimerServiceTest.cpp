/*
 * Drives TimerService with a clock moved by hand, so that expected calls can be stated to the
 * millisecond. A test sets timers, advances the clock and calls tick(), and the service calls back
 * into a Recorder that stores the arguments with the virtual time. A repetition opens with a start
 * call whose tick is -1, followed by ticks from 0 to lastTick, and a pause may come before the
 * next one. Callbacks can also change timers while a turn is running. One test uses the shared
 * instance in place of the fixture's service.
 */
#include "ThrowingExit.h"
#include "WorkingDirectory.h"
#include "base/Log.h"
#include "base/MillisecondClock.h"
#include "base/TimerClient.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <limits>
#include <memory>
#include <vector>

namespace {

using zvt_test::FatalReported;
using zvt_test::ThrowingExit;
using zvt::TimerService;

class FakeClock : public zvt::MillisecondClock {
public:
    std::uint64_t milliseconds() override { return now; }
    // Starts far above zero, while the service's virtual clock still begins at 0.
    std::uint64_t now = 1000000;
};

struct Call {
    // Virtual time of the service when the call came, not the reading of the fake clock.
    std::int64_t at;
    std::int32_t id, tick, lastTick, repetition, lastRepetition;

    friend bool operator==(const Call&, const Call&) = default;
    // Lets a failed comparison print the calls in readable form.
    friend std::ostream& operator<<(std::ostream& out, const Call& call)
    {
        return out << "{at " << call.at << " id " << call.id << " tick " << call.tick << "/" << call.lastTick
                   << " rep " << call.repetition << "/" << call.lastRepetition << "}";
    }
};

class Recorder : public zvt::TimerClient {
public:
    // Both references are kept, so the service and the vector must outlive the recorder.
    Recorder(const TimerService& service, std::vector<Call>& calls) : service_(service), calls_(calls) {}

    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override
    {
        calls_.push_back({service_.clock(), id, tick, lastTick, repetition, lastRepetition});
        // The call is stored before the reaction runs, so one that kills its own timer is still
        // counted.
        if (reaction) {
            reaction(id, tick);
        }
    }

    std::function<void(std::int32_t id, std::int32_t tick)> reaction;

private:
    const TimerService& service_;
    std::vector<Call>& calls_;
};

struct TimerServiceTest : testing::Test {
    // The first turn takes the starting time. Virtual time is still 0 after it, and later turns
    // are measured from there.
    TimerServiceTest() { service.tick(); }

    // Real time passes in main-loop turns of `step` milliseconds.
    void run(std::int64_t milliseconds, std::int64_t step = 10)
    {
        for (std::int64_t passed = 0; passed < milliseconds; passed += step) {
            // The clock moves before the turn, so each turn sees a full step. Steps above 50 would
            // lose time to the limit per turn.
            clock.now += static_cast<std::uint64_t>(step);
            service.tick();
        }
    }

    std::vector<std::int32_t> ticks() const
    {
        std::vector<std::int32_t> result;
        for (const Call& call : calls) {
            result.push_back(call.tick);
        }
        return result;
    }

    // The order matters: the service is built on the clock, and the client on the service and the
    // calls.
    FakeClock clock;
    TimerService service{clock};
    std::vector<Call> calls;
    Recorder client{service, calls};
};

TEST_F(TimerServiceTest, StartCallComesAtOnceAndTheTickAfterTheInterval)
{
    // After client and id come the interval, the ticks per repetition, the number of further
    // repetitions, the pause between them and the initial delay.
    service.setTimer(client, 4096, 1000, 1, 0, 0, 0);
    service.tick();
    EXPECT_EQ(calls, (std::vector<Call>{{0, 4096, -1, 0, 0, 0}}));
    // At 990 the tick is still 10 ms away, so the start call remains the only one.
    run(990);
    EXPECT_EQ(calls.size(), 1U);
    run(10);
    EXPECT_EQ(calls.back(), (Call{1000, 4096, 0, 0, 0, 0}));
    run(5000);
    EXPECT_EQ(calls.size(), 2U);
}

TEST_F(TimerServiceTest, TheVirtualClockAdvancesAtMostFiftyMillisecondsPerTurn)
{
    EXPECT_EQ(service.clock(), 0);
    clock.now += 2000;
    service.tick();
    // The 1950 ms above the limit are dropped, not carried over: the next 30 ms lead to 80.
    EXPECT_EQ(service.clock(), 50);
    clock.now += 30;
    service.tick();
    EXPECT_EQ(service.clock(), 80);
}

TEST_F(TimerServiceTest, RepetitionsRunTheirTicksWithAPauseBetween)
{
    // The last tick of the first repetition comes at 3 * 100 = 300, and the pause of 500 puts the
    // second start at 800. lastTick is 2 because ticks count from 0.
    service.setTimer(client, 5000, 100, 3, 1, 500, 0);
    service.tick();
    run(3000, 50);
    EXPECT_EQ(calls, (std::vector<Call>{{0, 5000, -1, 2, 0, 1},
                                        {100, 5000, 0, 2, 0, 1},
                                        {200, 5000, 1, 2, 0, 1},
                                        {300, 5000, 2, 2, 0, 1},
                                        {800, 5000, -1, 2, 1, 1},
                                        {900, 5000, 0, 2, 1, 1},
                                        {1000, 5000, 1, 2, 1, 1},
                                        {1100, 5000, 2, 2, 1, 1}}));
}

TEST_F(TimerServiceTest, AnEndlessTimerKeepsRepeating)
{
    service.setTimer(client, 4097, 10, 1, TimerService::kEndless, 0, 0);
    run(1000);
    // Without a pause, each 10 ms bring a tick and the next start, close to 200 calls in all. The
    // bounds are deliberately loose.
    ASSERT_GT(calls.size(), 90U);
    // An endless timer reports -1 as its last repetition.
    EXPECT_EQ(calls.back().lastRepetition, -1);
    EXPECT_GT(calls.back().repetition, 40);
}

TEST_F(TimerServiceTest, TimersDueInOneTurnFireByDueTimeThenInSchedulingOrder)
{
    service.setTimer(client, 1, 1000, 1, 0, 0, 30);
    service.setTimer(client, 2, 1000, 1, 0, 0, 10);
    service.setTimer(client, 3, 1000, 1, 0, 0, 30);
    service.setTimer(client, 4, 1000, 1, 0, 0, 0);
    // A single turn of 50 ms makes all four due. Timers 1 and 3 share the due time 30, so the one
    // set first goes first.
    run(50, 50);
    std::vector<std::int32_t> order;
    for (const Call& call : calls) {
        order.push_back(call.id);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{4, 2, 1, 3}));
}

TEST_F(TimerServiceTest, LateTicksCatchUpOnePerDueTimeWithinOneTurn)
{
    service.setTimer(client, 1, 10, 100, 0, 0, 0);
    service.tick();
    EXPECT_EQ(ticks(), (std::vector<std::int32_t>{-1}));
    // One jump covers the due times 10, 20, 30, 40 and 50, and each gets its own call.
    clock.now += 50;
    service.tick();
    EXPECT_EQ(ticks(), (std::vector<std::int32_t>{-1, 0, 1, 2, 3, 4}));
}

TEST_F(TimerServiceTest, ALateRepetitionStartsFromItsDueTimeAndItsTicksFromTheClock)
{
    service.setTimer(client, 1, 10, 2, TimerService::kEndless, 5, 0);
    service.tick();
    clock.now += 50;
    service.tick();
    // Ticks 0 and 1 were due at 10 and 20, the next start at 20 + 5; its tick 0 is due 10 ms
    // after the turn that ran the start late, at 60.
    EXPECT_EQ(ticks(), (std::vector<std::int32_t>{-1, 0, 1, -1}));
    run(10);
    EXPECT_EQ(calls.back(), (Call{60, 1, 0, 1, 1, -1}));
}

TEST_F(TimerServiceTest, KillingItsOwnTimerInsideTheCallbackStopsIt)
{
    client.reaction = [&](std::int32_t id, std::int32_t tick) {
        // The timer dies in the second of five ticks, so neither the remaining ticks nor another
        // repetition may follow.
        if (tick == 1) {
            service.killTimer(client, id);
        }
    };
    service.setTimer(client, 4100, 10, 5, TimerService::kEndless, 0, 0);
    run(500);
    EXPECT_EQ(ticks(), (std::vector<std::int32_t>{-1, 0, 1}));
}

TEST_F(TimerServiceTest, ACallbackCanCancelAnotherTimerDueInTheSameTurn)
{
    client.reaction = [&](std::int32_t id, std::int32_t) {
        if (id == 1) {
            service.killTimer(client, 2);
        }
    };
    // Both are due at 5 and timer 1 was set first, so it runs first and removes timer 2 before the
    // turn gets there.
    service.setTimer(client, 1, 1000, 1, 0, 0, 5);
    service.setTimer(client, 2, 1000, 1, 0, 0, 5);
    run(50, 50);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].id, 1);
}

TEST_F(TimerServiceTest, APausedTimerFiresItsRemainingTimeAfterTheResume)
{
    service.setTimer(client, 4096, 1000, 1, 0, 0, 500);
    run(200);
    // 200 of the 500 ms have passed, so 300 remain and are counted from the resume.
    service.pauseTimer(client, 4096);
    run(5000);
    EXPECT_TRUE(calls.empty());
    service.resumeTimer(client, 4096);
    const std::int64_t resumedAt = service.clock();
    run(1000);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].at, resumedAt + 300);
}

TEST_F(TimerServiceTest, IdsBelongToTheirClient)
{
    std::vector<Call> otherCalls;
    Recorder other(service, otherCalls);
    // Both clients use the same id, so the kill below must match the client as well as the id.
    service.setTimer(client, zvt::TimerIds::kFade, 10, 1, TimerService::kEndless, 0, 0);
    service.setTimer(client, zvt::TimerIds::kFirstScreenTimerId, 10, 1, TimerService::kEndless, 0, 0);
    service.setTimer(other, zvt::TimerIds::kFade, 10, 1, TimerService::kEndless, 0, 0);

    service.killTimer(client, zvt::TimerIds::kFade);
    service.killTimer(client, 999);  // unknown: nothing happens
    run(100);
    for (const Call& call : calls) {
        EXPECT_EQ(call.id, zvt::TimerIds::kFirstScreenTimerId);
    }
    EXPECT_FALSE(otherCalls.empty());

    // Drops the timers of this client without naming their ids.
    service.killTimers(other);
    otherCalls.clear();
    run(100);
    EXPECT_TRUE(otherCalls.empty());
    EXPECT_TRUE(zvt::TimerIds::isComponentTimer(zvt::TimerIds::kTooltipLife));
    EXPECT_FALSE(zvt::TimerIds::isComponentTimer(zvt::TimerIds::kFirstScreenTimerId));
}

// A plain function has no object to record into, hence this shared vector, which the test clears
// before use.
std::vector<std::int32_t> functionCalls;

void presentFrame(std::int32_t id, std::int32_t tick, std::int32_t, std::int32_t, std::int32_t)
{
    // Folds id and tick into one number: for id 40 a start gives 400 - 1 = 399 and tick 0 gives
    // 400.
    functionCalls.push_back(id * 10 + tick);
}

TEST_F(TimerServiceTest, FunctionTimersFireAndEndLikeClientTimers)
{
    functionCalls.clear();
    service.setFunctionTimer(presentFrame, zvt::TimerIds::kFramePresentation, 40, 1, TimerService::kEndless, 0, 0);
    run(100);
    // Start at 10, tick 0 at 50 and the next start with it (no pause), tick 0 at 90, start.
    EXPECT_EQ(functionCalls, (std::vector<std::int32_t>{399, 400, 399, 400, 399}));
    // A function timer is identified by its function and id, as a client timer is by its client
    // and id.
    service.killTimer(presentFrame, zvt::TimerIds::kFramePresentation);
    run(100);
    EXPECT_EQ(functionCalls.size(), 5U);
}

TEST_F(TimerServiceTest, ADelayPastTwoToTheThirtyOneMillisecondsDoesNotWrap)
{
    // Moves the clock to 50 so that the due time, 50 + 2147483647, exceeds a signed 32-bit number.
    // Wrapped to a negative value, it would be due at once.
    run(50, 50);
    service.setTimer(client, 4096, 1000, 1, 0, 0, std::numeric_limits<std::int32_t>::max());
    run(200);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerServiceTest, AZeroIntervalCannotHoldUpTheTurn)
{
    // With no interval and no pause the next call is due at the same moment, so a turn that ran
    // until nothing was due would not end.
    service.setTimer(client, 4096, 0, 1, TimerService::kEndless, 0, 0);
    run(50, 50);
    EXPECT_FALSE(calls.empty());
    EXPECT_LE(calls.size(), 200U);
}

TEST(TimerClientTest, ADestroyedClientIsNeverCalledBack)
{
    TimerService& service = TimerService::instance();
    std::vector<Call> calls;
    auto client = std::make_unique<Recorder>(service, calls);
    // The start call is due at once, so the endless timer has to disappear with its client before
    // the turn below.
    service.setTimer(*client, 4096, 1, 1, TimerService::kEndless, 0, 0);
    client.reset();
    service.tick();  // AddressSanitizer reports a call on the destroyed client
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimerServiceTest, RunningOutOfTimerRecordsIsAFatalReport)
{
    // Created before Log::initialize(), so the log lands in this directory.
    const zvt_test::WorkingDirectory directory;
    ThrowingExit exit;
    zvt::Log::initialize();
    zvt::Log::setExitHandler(&exit);
    for (std::size_t id = 0; id < TimerService::kRecordCapacity; ++id) {
        service.setTimer(client, static_cast<std::int32_t>(id), 1000, 1, TimerService::kEndless, 0, 0);
    }
    // With 1024 records taken, one more timer cannot be set. The throwing handler turns the fatal
    // report into an exception.
    EXPECT_THROW(service.setTimer(client, 5000, 1000, 1, 0, 0, 0), FatalReported);
    // The handler is a local object, so Log must give up its pointer before the test ends.
    zvt::Log::setExitHandler(nullptr);
    zvt::Log::closeLog();
    EXPECT_THAT(directory.read("LogFile.txt"),
                testing::ContainsRegex("\nFatal Error: zvt/src/TimerService\\([0-9]+\\) : Out of timer records: all "
                                       "1024 are in use\n"));

    // A full pool still runs its timers, and a freed record can be taken again.
    run(50, 50);
    // Each timer gets its start call, and the first ticks are still far off. The rejected timer
    // left no record, or there would be one call more.
    EXPECT_EQ(calls.size(), TimerService::kRecordCapacity);
    service.killTimer(client, 0);
    service.setTimer(client, 5000, 1000, 1, 0, 0, 0);
    // The clock has not moved, but a timer without delay is due in the very next turn.
    service.tick();
    EXPECT_EQ(calls.back().id, 5000);
}

}  // namespace
