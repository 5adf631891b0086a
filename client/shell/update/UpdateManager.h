#pragma once

#include "update/UpdateLimits.h"
#include "update/UpdateNotification.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace tabrina {

struct UpdateSession;

// Keeps the installation in step with the download server: the base installation before every
// connection, game packages on the player's request. The work runs on one worker thread at a
// time; the main thread hears of it through `deliverNotifications` on its tick.
//
// Downloaded files are never run and are replaced by renaming in place, so no helper program is
// started and the client never has to end for an update.
class UpdateManager {
public:
    enum class CheckStart {
        Started,
        AlreadyRunning,
        Disabled,             // "update" under "casino" is false
        NeedsRights,          // the HUD shows "zvt.strings.youmusthave" (800)
        ManifestNotWritable,  // the HUD shows "zvt.strings.cannotopenmanifest" (798)
    };

    // `limits` bound what each update may bring in; the client runs with the defaults.
    explicit UpdateManager(std::filesystem::path programDirectory, const UpdateLimits& limits = {});
    ~UpdateManager();

    // The one the client runs, for its screens; none outside the client's run.
    static UpdateManager* current();

    UpdateManager(const UpdateManager&) = delete;
    UpdateManager& operator=(const UpdateManager&) = delete;

    // Reads the installed packages and brings "manifest.txz" up to date. False when
    // "manifest.txt" cannot be read: the client cannot go on.
    bool initialize();

    CheckStart startUpdateCheck();
    // Stops the running worker at its next network step; its notifications end here.
    bool cancel();
    // False when the package is installed or no worker could take it.
    bool startPackageDownload(const std::string& name);
    bool isInstalled(const std::string& name) const;
    bool isQueued(const std::string& name) const;
    void removeFromQueue(const std::string& name);
    bool isRunning() const;

    // Main thread: hands every notification that arrived since the last call to `listener`.
    // A finished item first reloads the configuration "main" and the pictures, whose files it
    // may have replaced.
    void deliverNotifications(UpdateListener& listener);

    // Clears the queue, cancels and waits for the worker.
    void shutdown();

private:
    CheckStart manifestWritable() const;
    void startWorker();
    void joinFinishedWorker();

    std::unique_ptr<UpdateSession> session_;
    std::thread worker_;
};

}  // namespace tabrina
