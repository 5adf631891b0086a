#pragma once

#include "update/UpdateLimits.h"
#include "update/UpdateNotificationQueue.h"

#include "platform/TcpClientSocket.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace tabrina {

// What the update manager on the main thread and its worker share, each part under its lock.
struct UpdateSession {
    UpdateSession(std::filesystem::path directory, const UpdateLimits& updateLimits)
        : programDirectory(std::move(directory)), limits(updateLimits)
    {
    }

    const std::filesystem::path programDirectory;
    const UpdateLimits limits;

    std::mutex queueLock;
    std::deque<std::string> downloadQueue;
    // Whether a worker will still take the queue's head; it gives that up under the queue lock,
    // so a package queued at the same moment is never left waiting for a worker that has gone.
    bool workerTakesQueue = false;

    std::mutex installedLock;
    std::set<std::string> installedPackages;  // lower case

    std::mutex filesLock;

    std::atomic<bool> workerRunning = false;
    std::atomic<bool> cancelled = false;

    std::mutex socketLock;
    std::shared_ptr<zvt::platform::TcpClientSocket> socket;

    UpdateNotificationQueue notifications;
};

}  // namespace tabrina
