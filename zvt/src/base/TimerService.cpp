/*
 * Runs repeating timers on a virtual clock and calls their targets back when due. Records come
 * from a fixed pool: setting a timer takes one from free_ and files it in scheduled_ by due time,
 * pausing moves it to paused_, and ending or killing it gives it back. tick advances the clock,
 * then keeps taking the first due record, lets advance turn it into its follow-up and passes a
 * copy of the old state to fire. Nothing fires between calls of tick.
 */
#include "base/TimerService.h"

#include "base/Log.h"
#include "base/MillisecondClock.h"
#include "base/TimerClient.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr const char* kSourceName = "zvt/src/TimerService";
constexpr std::int32_t kShortestInterval = 1;
constexpr std::int32_t kFewestTicks = 1;

// get_if yields null when the record holds the other kind of target, so a function timer never
// matches a client.
bool targets(const TimerRecord& record, const TimerClient& client)
{
    const TimerClient* const* held = std::get_if<TimerClient*>(&record.target);
    return held != nullptr && *held == &client;
}

bool targets(const TimerRecord& record, TimerFunction function)
{
    const TimerFunction* held = std::get_if<TimerFunction>(&record.target);
    return held != nullptr && *held == function;
}

// Repetition indexes of an endless timer wrap instead of overflowing.
std::int32_t following(std::int32_t repetition)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(repetition) + 1U);
}

}  // namespace

TimerService::TimerService(MillisecondClock& realTime) : realTime_(realTime)
{
    // At most kRecordCapacity pointers are ever in the list, so returning a record never has to
    // reallocate it.
    free_.reserve(kRecordCapacity);
    for (TimerRecord& record : records_) {
        free_.push_back(&record);
    }
}

TimerService& TimerService::instance()
{
    // The clock is built while the service's argument is evaluated, so it is destroyed after the
    // service that refers to it.
    static TimerService service(MillisecondClock::system());
    return service;
}

template <typename Matches>
void TimerService::removeMatching(const Matches& matches)
{
    removeMatching(scheduled_, matches);
    removeMatching(paused_, matches);
}

template <typename Matches>
void TimerService::removeMatching(CursorList<TimerRecord>& list, const Matches& matches)
{
    // The walk goes on with next() after a removal, so it relies on removeCurrent leaving the
    // cursor where next() gives the record that followed.
    for (TimerRecord* record = list.first(); record != nullptr; record = list.next()) {
        if (matches(*record)) {
            list.removeCurrent();
            returnRecord(*record);
        }
    }
}

void TimerService::setTimer(TimerClient& client, std::int32_t id, std::int32_t interval, std::int32_t ticksPerRepetition,
                            std::int32_t lastRepetition, std::int32_t pause, std::int32_t initialDelay)
{
    schedule(&client, id, interval, ticksPerRepetition, lastRepetition, pause, initialDelay);
}

void TimerService::setFunctionTimer(TimerFunction function, std::int32_t id, std::int32_t interval,
                                    std::int32_t ticksPerRepetition, std::int32_t lastRepetition, std::int32_t pause,
                                    std::int32_t initialDelay)
{
    schedule(function, id, interval, ticksPerRepetition, lastRepetition, pause, initialDelay);
}

void TimerService::killTimer(const TimerClient& client, std::int32_t id)
{
    const auto matches = [&](const TimerRecord& record) { return targets(record, client) && record.id == id; };
    removeMatching(matches);
}

void TimerService::killTimer(TimerFunction function, std::int32_t id)
{
    const auto matches = [&](const TimerRecord& record) { return targets(record, function) && record.id == id; };
    removeMatching(matches);
}

void TimerService::killTimers(const TimerClient& client)
{
    const auto matches = [&](const TimerRecord& record) { return targets(record, client); };
    removeMatching(matches);
}

void TimerService::pauseTimer(const TimerClient& client, std::int32_t id)
{
    for (TimerRecord* record = scheduled_.first(); record != nullptr; record = scheduled_.next()) {
        if (targets(*record, client) && record->id == id) {
            scheduled_.removeCurrent();
            // Only the time left is kept, since the clock runs on during the pause: due 130 at
            // clock 100 leaves 30, and a resume at clock 500 makes it due at 530.
            record->remaining = record->due - clock_;
            paused_.append(record);
        }
    }
}

void TimerService::resumeTimer(const TimerClient& client, std::int32_t id)
{
    for (TimerRecord* record = paused_.first(); record != nullptr; record = paused_.next()) {
        if (targets(*record, client) && record->id == id) {
            paused_.removeCurrent();
            record->due = record->remaining + clock_;
            insertScheduled(*record);
        }
    }
}

void TimerService::tick()
{
    const std::uint64_t now = realTime_.milliseconds();
    // The first call has no earlier reading and adds nothing. Later, a gap of 16 ms adds 16 and a
    // stall of 2000 ms adds 50; the rest is dropped, because the next gap is measured from now.
    const std::uint64_t elapsed = previousRealTime_ && now > *previousRealTime_ ? now - *previousRealTime_ : 0;
    previousRealTime_ = now;
    clock_ += static_cast<std::int64_t>(std::min<std::uint64_t>(elapsed, kMaxAdvance));

    // Each round starts again from first(), because a callback may set, kill or pause timers and
    // so change the list and its cursor.
    for (TimerRecord* record = scheduled_.first(); record != nullptr && record->due <= clock_;
         record = scheduled_.first()) {
        scheduled_.removeCurrent();
        // The callback gets its values from this copy: by then the record holds the next firing,
        // or is back in the pool where a new timer may take it.
        const TimerRecord fired = *record;
        // The record itself becomes the follow-up before the call, so the callback can cancel it.
        if (advance(*record, clock_)) {
            insertScheduled(*record);
        } else {
            returnRecord(*record);
        }
        fire(fired);
    }
}

void TimerService::schedule(Target target, std::int32_t id, std::int32_t interval, std::int32_t ticksPerRepetition,
                            std::int32_t lastRepetition, std::int32_t pause, std::int32_t initialDelay)
{
    // A timer already set for the same target and id is not replaced; both run until killed. The
    // pool's record is reset first, as it still holds its former timer's values.
    TimerRecord& record = takeRecord();
    record = TimerRecord{};
    record.target = target;
    record.id = id;
    record.due = clock_ + initialDelay;
    record.interval = std::max(interval, kShortestInterval);
    record.pause = std::max(pause, 0);
    record.lastTick = std::max(ticksPerRepetition, kFewestTicks) - 1;
    record.lastRepetition = lastRepetition;
    insertScheduled(record);
}

TimerRecord& TimerService::takeRecord()
{
    // reportFatal does not return, so back() is never called on an empty list.
    if (free_.empty()) {
        Log::reportFatal(ReportSource(kSourceName), "Out of timer records: all %zu are in use", kRecordCapacity);
    }
    TimerRecord& record = *free_.back();
    free_.pop_back();
    return record;
}

void TimerService::returnRecord(TimerRecord& record) { free_.push_back(&record); }

void TimerService::insertScheduled(TimerRecord& record)
{
    // Before the first record due strictly later; with none, insertBefore appends.
    for (const TimerRecord* other = scheduled_.first(); other != nullptr && other->due <= record.due;
         other = scheduled_.next()) {
    }
    scheduled_.insertBefore(&record);
}

// With interval 10, 3 ticks and pause 5, a start due at 100 but fired at clock 120 puts tick 0 at
// 130, then ticks 1 and 2 at 140 and 150, and the next start at 155. Only the start counts from
// the clock, which drops earlier lateness; the other steps count from due, so late ticks catch up.
bool TimerService::advance(TimerRecord& record, std::int64_t clock)
{
    if (record.tick == TimerRecord::kStartTick) {
        record.tick = 0;
        record.due = clock + record.interval;
    } else if (record.tick == record.lastTick) {
        // The kEndless test is needed as well as the comparison, because a wrapped repetition
        // index can itself reach -1.
        if (record.lastRepetition != kEndless && record.repetition == record.lastRepetition) {
            return false;
        }
        record.tick = TimerRecord::kStartTick;
        record.due += record.pause;
        record.repetition = following(record.repetition);
    } else {
        ++record.tick;
        record.due += record.interval;
    }
    return true;
}

void TimerService::fire(const TimerRecord& fired)
{
    if (TimerClient* const* client = std::get_if<TimerClient*>(&fired.target)) {
        (*client)->onTimer(fired.id, fired.tick, fired.lastTick, fired.repetition, fired.lastRepetition);
    } else {
        std::get<TimerFunction>(fired.target)(fired.id, fired.tick, fired.lastTick, fired.repetition,
                                              fired.lastRepetition);
    }
}

}  // namespace zvt
