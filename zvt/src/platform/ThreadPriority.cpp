/*
 * Moves the calling thread to round-robin real-time scheduling at its highest priority; a refusal
 * goes unreported.
 */
#include "platform/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>

namespace zvt::platform {

void raiseCurrentThreadToTimeCritical()
{
    sched_param parameters{};
    parameters.sched_priority = sched_get_priority_max(SCHED_RR);
    pthread_setschedparam(pthread_self(), SCHED_RR, &parameters);
}

}  // namespace zvt::platform
