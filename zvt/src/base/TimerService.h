#pragma once

#include "base/CursorList.h"
#include "base/TimerRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zvt {

class MillisecondClock;
class TimerClient;

// All timing of the client: repeating timers on a virtual millisecond clock that follows real
// time but advances at most kMaxAdvance per tick(), so a stalled client resumes smoothly and
// time-outs measure the client's own playing time.
//
// A timer with N ticks per repetition calls back with tick -1 after initialDelay, then with
// ticks 0 ... N-1 every interval; a further repetition starts with tick -1 after the pause.
// Late ticks catch up one per due time. Timers due at the same time fire in scheduling order.
//
// User-interface thread only; every callback runs inside tick().
class TimerService {
public:
    static constexpr std::size_t kRecordCapacity = 1024;
    static constexpr std::int64_t kMaxAdvance = 50;
    static constexpr std::int32_t kEndless = TimerRecord::kEndless;

    explicit TimerService(MillisecondClock& realTime);
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;
    ~TimerService() = default;

    // The process-wide service on the system clock.
    static TimerService& instance();

    // Running out of the kRecordCapacity records is a fatal report. An interval below 1 ms
    // counts as 1 ms and a negative pause as none, so that no timer can fire forever within
    // one tick; fewer than one tick per repetition counts as one.
    void setTimer(TimerClient& client, std::int32_t id, std::int32_t interval, std::int32_t ticksPerRepetition,
                  std::int32_t lastRepetition, std::int32_t pause, std::int32_t initialDelay);
    void setFunctionTimer(TimerFunction function, std::int32_t id, std::int32_t interval,
                          std::int32_t ticksPerRepetition, std::int32_t lastRepetition, std::int32_t pause,
                          std::int32_t initialDelay);

    // Each removes every scheduled and paused record of the target (and id); unknown ones are ignored.
    void killTimer(const TimerClient& client, std::int32_t id);
    void killTimer(TimerFunction function, std::int32_t id);
    void killTimers(const TimerClient& client);

    // A paused timer keeps the time it had left and gets it again from the resume on.
    void pauseTimer(const TimerClient& client, std::int32_t id);
    void resumeTimer(const TimerClient& client, std::int32_t id);

    // One main-loop turn: advance the clock and fire every record that is due.
    void tick();

    // Virtual milliseconds since the first tick.
    std::int64_t clock() const { return clock_; }

private:
    using Target = std::variant<TimerClient*, TimerFunction>;

    void schedule(Target target, std::int32_t id, std::int32_t interval, std::int32_t ticksPerRepetition,
                  std::int32_t lastRepetition, std::int32_t pause, std::int32_t initialDelay);
    TimerRecord& takeRecord();
    void returnRecord(TimerRecord& record);
    void insertScheduled(TimerRecord& record);
    // Removes the matching records from both lists.
    template <typename Matches>
    void removeMatching(const Matches& matches);
    template <typename Matches>
    void removeMatching(CursorList<TimerRecord>& list, const Matches& matches);
    // Turns a fired record into its follow-up; false when the timer has ended.
    static bool advance(TimerRecord& record, std::int64_t clock);
    static void fire(const TimerRecord& fired);

    MillisecondClock& realTime_;
    std::optional<std::uint64_t> previousRealTime_;
    std::int64_t clock_ = 0;
    std::array<TimerRecord, kRecordCapacity> records_{};
    std::vector<TimerRecord*> free_;
    CursorList<TimerRecord> scheduled_;  // by due time, equal due times in scheduling order
    CursorList<TimerRecord> paused_;
};

}  // namespace zvt
