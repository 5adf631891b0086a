#pragma once

#include <cstdint>
#include <variant>

namespace zvt {

class TimerClient;

using TimerFunction = void (*)(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                               std::int32_t lastRepetition);

// One scheduled or paused timer; the timer service keeps a fixed pool of them.
struct TimerRecord {
    static constexpr std::int32_t kStartTick = -1;
    static constexpr std::int32_t kEndless = -1;

    std::variant<TimerClient*, TimerFunction> target;
    std::int32_t id = 0;
    std::int64_t due = 0;        // virtual time of the next firing
    std::int64_t remaining = 0;  // due - clock when paused
    std::int32_t interval = 0;
    std::int32_t pause = 0;      // added between repetitions
    std::int32_t lastTick = 0;   // ticks per repetition - 1
    std::int32_t tick = kStartTick;
    std::int32_t lastRepetition = kEndless;
    std::int32_t repetition = 0;
};

}  // namespace zvt
