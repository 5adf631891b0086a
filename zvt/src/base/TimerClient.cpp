#include "base/TimerClient.h"

#include "base/TimerService.h"

namespace zvt {

// Touching the service here builds it before any client, so it is destroyed after every client.
TimerClient::TimerClient() { TimerService::instance(); }

TimerClient::~TimerClient() { TimerService::instance().killTimers(*this); }

}  // namespace zvt
