/*
 * Starts, feeds and stops the one worker thread that talks to the update server, and passes its
 * notifications on to the main thread. Both sides meet in the `UpdateSession`: the queue, the
 * installed packages and the socket have a lock each, while the running and cancelled flags are
 * atomic. A package request either joins the queue of a worker that still takes from it or starts
 * a new one. A new worker starts only after the previous thread has been joined, so two never
 * share the session.
 */
#include "update/UpdateManager.h"

#include "update/Manifest.h"
#include "update/ManifestArchive.h"
#include "update/UpdateSession.h"
#include "update/UpdateWorker.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "gui/ImageCache.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace tabrina {

namespace {

constexpr const char* kSource = "client/shell/UpdateManager";
constexpr const char* kSection = "casino";
constexpr const char* kUpdateKey = "update";
constexpr const char* kMainConfiguration = "main";

UpdateManager* running = nullptr;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool updatesEnabled()
{
    // Updates count as enabled unless the configuration changes this value.
    bool enabled = true;
    zvt::ConfigManager::getBool(kSection, kUpdateKey, enabled);
    return enabled;
}

}  // namespace

UpdateManager::UpdateManager(std::filesystem::path programDirectory, const UpdateLimits& limits)
    : session_(std::make_unique<UpdateSession>(std::move(programDirectory), limits))
{
    running = this;
}

UpdateManager::~UpdateManager()
{
    // The worker holds a plain reference to the session, so it has to be joined before the members
    // are destroyed.
    shutdown();
    // A manager created later may have registered itself since; its entry must stay.
    if (running == this)
        running = nullptr;
}

UpdateManager* UpdateManager::current()
{
    return running;
}

bool UpdateManager::initialize()
{
    const std::optional<Manifest> manifest = Manifest::load(session_->programDirectory / Manifest::kFileName);
    if (!manifest) {
        return false;
    }
    {
        const std::lock_guard guard(session_->installedLock);
        session_->installedPackages = manifest->installedPackages();
    }
    // A failure here is only logged, because the worker brings the archive up to date again when
    // the server asks for it.
    if (!ManifestArchive::bringUpToDate(session_->programDirectory)) {
        zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "Cannot bring %s up to date", ManifestArchive::kFileName);
    }
    return true;
}

UpdateManager::CheckStart UpdateManager::startUpdateCheck()
{
    if (!updatesEnabled()) {
        return CheckStart::Disabled;
    }
    {
        const std::lock_guard guard(session_->queueLock);
        // Asks about the queue, not `workerRunning`: a worker that has given up the queue takes no
        // more work, and `startWorker` waits for its last steps.
        if (session_->workerTakesQueue) {
            return CheckStart::AlreadyRunning;
        }
    }
    // Probed before the thread starts, so that missing rights show at once and not after a long
    // download.
    const CheckStart writable = manifestWritable();
    if (writable != CheckStart::Started) {
        return writable;
    }
    startWorker();
    return CheckStart::Started;
}

UpdateManager::CheckStart UpdateManager::manifestWritable() const
{
    const std::string path = (session_->programDirectory / Manifest::kFileName).string();
    // "r+b" asks for write access without creating or emptying the file, so a missing manifest
    // also fails, as ManifestNotWritable.
    const std::unique_ptr<std::FILE, FileCloser> manifest(std::fopen(path.c_str(), "r+b"));
    if (manifest) {
        return CheckStart::Started;
    }
    return errno == EACCES || errno == EPERM || errno == EROFS ? CheckStart::NeedsRights : CheckStart::ManifestNotWritable;
}

void UpdateManager::startWorker()
{
    // Must come first. Assigning to a thread that is still joinable would end the program, and
    // clearing `cancelled` early would let a cancelled worker carry on.
    joinFinishedWorker();
    session_->cancelled = false;
    session_->workerRunning = true;
    {
        const std::lock_guard guard(session_->queueLock);
        // Set before the thread exists, since the worker itself clears it; set later, it could
        // undo that and leave packages queued for nobody.
        session_->workerTakesQueue = true;
    }
    const UpdateNotificationQueue::RunId run = session_->notifications.beginRun();
    worker_ = std::thread([session = session_.get(), run] { UpdateWorker(*session, run).run(); });
}

void UpdateManager::joinFinishedWorker()
{
    // A cancelled worker may still be on its way out; it fails at its next network step, and it
    // must be gone before a new one shares the session.
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool UpdateManager::cancel()
{
    if (!isRunning()) {
        return false;
    }
    // Set before the socket is touched: a worker that has not published its socket yet sees this
    // flag afterwards, and one that has gets its socket shut down below.
    session_->cancelled = true;
    session_->workerRunning = false;
    session_->notifications.dropCurrentRun();
    {
        const std::lock_guard guard(session_->queueLock);
        // From here on a package request starts a new worker instead of relying on the cancelled
        // one.
        session_->workerTakesQueue = false;
    }
    const std::lock_guard guard(session_->socketLock);
    if (session_->socket) {
        session_->socket->shutdown();
    }
    return true;
}

bool UpdateManager::startPackageDownload(const std::string& name)
{
    if (isInstalled(name)) {
        return false;
    }
    {
        // Queueing the name and asking whether the worker still takes the queue happen under one
        // lock, matching `nextQueuedItem`, which finds the queue empty and gives it up under the
        // same lock.
        const std::lock_guard guard(session_->queueLock);
        if (std::find(session_->downloadQueue.begin(), session_->downloadQueue.end(), name) == session_->downloadQueue.end()) {
            session_->downloadQueue.push_back(name);
        }
        if (session_->workerTakesQueue) {
            return true;
        }
    }
    // The new worker handles the base installation first and reaches this package through the
    // queue.
    if (startUpdateCheck() == CheckStart::Started) {
        return true;
    }
    // No worker will come for the name, so it must not go on showing as queued.
    removeFromQueue(name);
    return false;
}

bool UpdateManager::isInstalled(const std::string& name) const
{
    const std::lock_guard guard(session_->installedLock);
    // Looked up by `packageKey`, whereas the queue functions compare the name exactly as it was
    // given.
    return session_->installedPackages.contains(Manifest::packageKey(name));
}

bool UpdateManager::isQueued(const std::string& name) const
{
    const std::lock_guard guard(session_->queueLock);
    return std::find(session_->downloadQueue.begin(), session_->downloadQueue.end(), name) != session_->downloadQueue.end();
}

void UpdateManager::removeFromQueue(const std::string& name)
{
    const std::lock_guard guard(session_->queueLock);
    // Does not stop a download under way, since the worker keeps its own copy of the name.
    std::erase(session_->downloadQueue, name);
}

bool UpdateManager::isRunning() const
{
    return session_->workerRunning;
}

void UpdateManager::deliverNotifications(UpdateListener& listener)
{
    // `take` empties the queue under its lock and returns, so the worker is not held up while
    // pictures reload and the listener runs.
    for (const UpdateNotification& notification : session_->notifications.take()) {
        if (notification.code == UpdateCode::BaseFinished || notification.code == UpdateCode::PackageReady) {
            zvt::ConfigManager::load(kMainConfiguration);
            zvt::ImageCache::reloadAll();
        }
        listener.onUpdateNotification(notification);
    }
}

void UpdateManager::shutdown()
{
    {
        const std::lock_guard guard(session_->queueLock);
        session_->downloadQueue.clear();
    }
    // The queue is already empty, so the worker finds no further package. The join is needed even
    // when `cancel` finds nothing running, because a finished thread stays joinable; a second call
    // does no harm.
    cancel();
    joinFinishedWorker();
}

}  // namespace tabrina
