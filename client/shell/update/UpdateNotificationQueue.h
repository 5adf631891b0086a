#pragma once

#include "update/UpdateNotification.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace tabrina {

// Carries notifications from the worker to the main thread, which takes them on its own tick.
// Each run has a number; after a cancel the run's notifications, queued or still to come, are
// dropped, so a screen hears nothing more from a run it gave up.
class UpdateNotificationQueue {
public:
    using RunId = std::uint32_t;

    // Starts accepting notifications of a new run and returns its number.
    RunId beginRun();
    // Drops what the current run queued and anything it sends later.
    void dropCurrentRun();

    void push(RunId run, UpdateNotification notification);
    std::vector<UpdateNotification> take();

private:
    std::mutex lock_;
    RunId accepted_ = 0;
    RunId lastRun_ = 0;
    std::deque<UpdateNotification> pending_;
};

}  // namespace tabrina
