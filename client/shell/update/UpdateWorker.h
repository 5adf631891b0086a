/*
 * Declares a worker that goes through one update conversation over a socket, item by item: each is
 * downloaded to an archive path, unpacked, and staged entry by entry. The session, the run id, the
 * socket, the setup file and the current item are shared by all methods, while the manifest,
 * staging and budget are handed down as parameters and so are not the worker's own state.
 */
#pragma once

#include "update/SetupFile.h"
#include "update/UpdateNotification.h"
#include "update/UpdateNotificationQueue.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zvt::platform {
// Declaring the type is enough: shared_ptr keeps the deleter it was created with, so destroying a
// worker does not need the full class.
class TcpClientSocket;
}

namespace tabrina {

struct UpdateSession;
class Manifest;
class PackageStaging;
class UpdateBudget;
struct TarEntry;

// One run of the conversation with the download server: the base installation first, then every
// queued package. Runs on its own thread; all it reports goes through the notification queue.
class UpdateWorker {
public:
    UpdateWorker(UpdateSession& session, UpdateNotificationQueue::RunId run);

    void run();

private:
    enum class Outcome { Done, Failed };
    enum class EntryOutcome { Staged, Skipped, Refused };

    Outcome converse();
    Outcome handleItem(const std::string& item);
    std::optional<std::filesystem::path> download(const std::string& item, UpdateBudget& budget);
    Outcome unpack(const std::string& item, const std::filesystem::path& archive, Manifest& manifest,
                   PackageStaging& staging, UpdateBudget& budget);
    EntryOutcome stageEntry(const TarEntry& entry, PackageStaging& staging);
    EntryOutcome stageRemoval(const std::filesystem::path& target, PackageStaging& staging);
    EntryOutcome stageSettings(const TarEntry& entry, PackageStaging& staging);
    bool sendManifestStamp();

    bool send(std::span<const std::uint8_t> bytes);
    bool sendText(const std::string& text);
    bool sendNumber(std::uint32_t value);
    // An empty optional stands apart from every number, so a received 0 remains an ordinary value.
    std::optional<std::uint32_t> receiveNumber();

    void notify(UpdateCode code, const std::string& item, std::int32_t value = 0);
    std::optional<std::string> nextQueuedItem();
    void refreshInstalled(const Manifest& manifest);

    // Held by reference, so the session must outlive the worker.
    UpdateSession& session_;
    const UpdateNotificationQueue::RunId run_;
    std::shared_ptr<zvt::platform::TcpClientSocket> socket_;
    SetupFile setup_;
    std::string currentItem_ = UpdateNotification::kBaseItem;
};

}  // namespace tabrina
