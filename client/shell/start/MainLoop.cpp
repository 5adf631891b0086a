/*
 * Paces pump and tick against a schedule taken from the clock; a false pump returns before another
 * tick.
 */
#include "start/MainLoop.h"

#include "platform/Clock.h"

namespace tabrina {

void MainLoop::run()
{
    std::uint64_t next = clock_.milliseconds();
    for (;;) {
        if (!pumpMessages_())
            return;
        tick_();
        while (clock_.milliseconds() < next)
            clock_.sleepMilliseconds(kStep);
        next += kStep;
    }
}

}  // namespace tabrina
