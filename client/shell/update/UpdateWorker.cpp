/*
 * Holds one whole conversation with the update server on the worker thread. `run` wraps
 * `converse`, which handles the base installation and then the head of the queue until that is
 * empty. For each item `handleItem` downloads all archives, unpacks them into one staging together
 * with the changed manifest, and commits only when every archive has passed. The messages carry no
 * type, so numbers and texts must be sent and read in exactly this order, and a failed step ends
 * the run. Archives left from a broken run are resumed by the next.
 */
#include "update/UpdateWorker.h"

#include "update/CasinoIniFilter.h"
#include "update/Manifest.h"
#include "update/ManifestArchive.h"
#include "update/PackageStaging.h"
#include "update/SafeFileName.h"
#include "update/TarArchiveReader.h"
#include "update/UpdateBudget.h"
#include "update/UpdateSession.h"

#include "base/Log.h"
#include "platform/TcpClientSocket.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tabrina {

namespace {

constexpr const char* kSource = "client/shell/UpdateWorker";
constexpr std::size_t kPieceSize = 8192;
constexpr std::int32_t kWhole = 100;
// The server's one-byte answer to the manifest stamp; with another value it goes on without the
// manifest.
constexpr std::uint8_t kManifestWanted = 0;
constexpr std::string_view kRenamer = "renamer.exe";

bool isBase(const std::string& item)
{
    return item == UpdateNotification::kBaseItem;
}

// 50 of 200 gives 25. An empty whole counts as finished, which also avoids dividing by zero, and
// the result is capped at 100.
std::int32_t percent(std::uint64_t part, std::uint64_t whole)
{
    return whole == 0 ? kWhole : static_cast<std::int32_t>(std::min<std::uint64_t>(part * kWhole / whole, kWhole));
}

// Number 26 with size 4096 gives "0000001A.00001000.tgz". The size is part of the name, so a
// partial file is only continued for an archive of the same number and size.
std::string archiveName(std::uint32_t number, std::uint32_t size)
{
    char name[32];
    std::snprintf(name, sizeof name, "%8.8X.%8.8X.tgz", number, size);
    return name;
}

// A file that cannot be opened reads as empty text.
std::string readAll(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// A program for another system; nothing downloaded is ever run.
bool isExecutable(const std::filesystem::path& archive)
{
    const std::string start = readAll(archive).substr(0, 2);
    return start == "MZ" || start == "ZM";
}

std::optional<std::pair<std::string, std::uint16_t>> splitServer(const std::string& server)
{
    const std::size_t colon = server.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return std::nullopt;
    }
    unsigned port = 0;
    const char* end = server.data() + server.size();
    const auto [at, error] = std::from_chars(server.data() + colon + 1, end, port);
    if (error != std::errc() || at != end || port == 0 || port > UINT16_MAX) {
        return std::nullopt;
    }
    return std::pair(server.substr(0, colon), static_cast<std::uint16_t>(port));
}

}  // namespace

// The settings are loaded once, here; `converse` changes this copy and stores it at the end of a
// complete run.
UpdateWorker::UpdateWorker(UpdateSession& session, UpdateNotificationQueue::RunId run)
    : session_(session), run_(run), socket_(std::make_shared<zvt::platform::TcpClientSocket>()),
      setup_(SetupFile::load(session.programDirectory / SetupFile::kFileName))
{
}

void UpdateWorker::run()
{
    {
        const std::lock_guard guard(session_.socketLock);
        // Published before `cancelled` is read, so a cancel either finds this socket to shut down
        // or is seen in the next step.
        session_.socket = socket_;
    }
    const Outcome outcome = session_.cancelled ? Outcome::Failed : converse();
    {
        const std::lock_guard guard(session_.queueLock);
        // Needed for the paths that end early without `nextQueuedItem` giving up the queue. It
        // precedes the notification, so a screen that retries on hearing of the failure is not
        // told that a worker is already running.
        session_.workerTakesQueue = false;
    }
    if (outcome == Outcome::Failed) {
        notify(session_.cancelled ? UpdateCode::Cancelled : UpdateCode::Failed, currentItem_);
    }
    {
        const std::lock_guard guard(session_.socketLock);
        // Under the lock, because `cancel` may be using the pointer at this moment.
        session_.socket.reset();
    }
    // After a cancel the manager has already marked the worker gone; the flag is cleared only by
    // the next start, once this thread has been joined.
    if (!session_.cancelled) {
        session_.workerRunning = false;
    }
}

UpdateWorker::Outcome UpdateWorker::converse()
{
    const auto server = splitServer(setup_.server());
    if (!server || !socket_->connect(server->first, server->second)) {
        return Outcome::Failed;
    }
    // The server speaks first, with the stamp of its base installation; the identification line
    // answers it.
    const std::optional<std::uint32_t> serverStamp = receiveNumber();
    if (!serverStamp || !sendText(setup_.identification() + "\n")) {
        return Outcome::Failed;
    }
    std::optional<std::string> item = UpdateNotification::kBaseItem;
    while (item) {
        currentItem_ = *item;
        // Only the base installation is skipped on equal stamps; a package is always asked for.
        if (isBase(*item) && setup_.baseStamp() == *serverStamp) {
            notify(UpdateCode::NothingToUpdate, *item);
        } else if (handleItem(*item) == Outcome::Failed) {
            return Outcome::Failed;
        }
        // Looked at before the queue is touched, so a package whose run was cancelled stays
        // queued.
        if (session_.cancelled) {
            return Outcome::Failed;
        }
        if (!isBase(*item)) {
            const std::lock_guard guard(session_.queueLock);
            // Removed by name and not from the front, since the main thread may have changed the
            // queue during the download.
            std::erase(session_.downloadQueue, *item);
        }
        item = nextQueuedItem();
    }
    // Reached only when the queue has been worked off. If a package fails, the old stamp stays on
    // disk and the next run asks for the base again.
    setup_.setBaseStamp(*serverStamp);
    // A failed write is only logged: the files are in place, and the old stamp merely makes the
    // next run ask again.
    if (!setup_.store(session_.programDirectory / SetupFile::kFileName)) {
        zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "Cannot write %s", SetupFile::kFileName);
    }
    return Outcome::Done;
}

// Carries one item from the request to the installed files. On failure the downloaded archives
// stay on disk for resuming, except one that `unpack` refused.
UpdateWorker::Outcome UpdateWorker::handleItem(const std::string& item)
{
    // The chain stops at the first failed step. The first number is read only to get past it; the
    // second is the count of archives.
    const std::optional<std::uint32_t> archives =
        sendManifestStamp() && receiveNumber() && sendText(item + "\n") ? receiveNumber() : std::nullopt;
    if (!archives) {
        return Outcome::Failed;
    }
    if (*archives == 0) {
        // A package the server has nothing for is finished, not asked for again.
        notify(isBase(item) ? UpdateCode::NothingToUpdate : UpdateCode::PackageReady, item);
        return Outcome::Done;
    }
    notify(isBase(item) ? UpdateCode::BaseDownloadStarts : UpdateCode::PackageDownloadStarts, item);
    // One budget for all archives of the item, so splitting an update into many archives does not
    // get it past the limits.
    UpdateBudget budget(session_.limits);
    std::vector<std::filesystem::path> downloaded;
    // All archives are fetched before the first is unpacked, because the server sends them one
    // after another on this connection.
    for (std::uint32_t i = 0; i < *archives; ++i) {
        const std::optional<std::filesystem::path> archive = download(item, budget);
        if (!archive) {
            return Outcome::Failed;
        }
        downloaded.push_back(*archive);
    }
    // Read afresh for each item, since an earlier item of the same run may have committed a new
    // one.
    std::optional<Manifest> manifest = Manifest::load(session_.programDirectory / Manifest::kFileName);
    if (!manifest) {
        return Outcome::Failed;
    }
    // Shared by all archives, so that they are committed together or not at all.
    PackageStaging staging;
    for (const std::filesystem::path& archive : downloaded) {
        if (unpack(item, archive, *manifest, staging, budget) == Outcome::Failed) {
            return Outcome::Failed;
        }
    }
    const std::string manifestText = manifest->text();
    // The last look at a cancel before files are moved. The manifest is staged with the files it
    // describes, so both go into place in the same commit.
    if (session_.cancelled
        || !staging.write(session_.programDirectory / Manifest::kFileName,
                          std::span(reinterpret_cast<const std::uint8_t*>(manifestText.data()), manifestText.size()))) {
        return Outcome::Failed;
    }
    if (!staging.commit(session_.filesLock)) {
        zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "Cannot move the files of %s into place", item.c_str());
        return Outcome::Failed;
    }
    for (const std::filesystem::path& archive : downloaded) {
        std::error_code ignored;
        std::filesystem::remove(archive, ignored);
    }
    // Comes before the notification, so that a screen hearing PackageReady already finds the
    // package installed.
    refreshInstalled(*manifest);
    notify(isBase(item) ? UpdateCode::BaseFinished : UpdateCode::PackageReady, item);
    return Outcome::Done;
}

// Tells the server which manifest this installation has and sends "manifest.txz" if asked. True
// also when the server does not want it.
bool UpdateWorker::sendManifestStamp()
{
    const std::filesystem::path directory = session_.programDirectory;
    // An unreadable stamp is sent as 0, so the server still gets its number and the exchange stays
    // in step.
    const std::uint32_t stamp = Manifest::readStamp(directory / Manifest::kFileName).value_or(0);
    std::array<std::uint8_t, 1> wanted{};
    if (!sendNumber(stamp) || !socket_->receiveExact(wanted)) {
        return false;
    }
    if (wanted[0] != kManifestWanted) {
        return true;
    }
    // Refreshed just before sending, because an item committed earlier in this run may have
    // changed the manifest.
    if (!ManifestArchive::bringUpToDate(directory)) {
        return false;
    }
    const std::string archive = readAll(directory / ManifestArchive::kFileName);
    return send(std::span(reinterpret_cast<const std::uint8_t*>(archive.data()), archive.size()));
}

// Fetches one archive into the program directory, going on from what an earlier run left there.
// Gives the path once the file has its full announced size.
std::optional<std::filesystem::path> UpdateWorker::download(const std::string& item, UpdateBudget& budget)
{
    const std::optional<std::uint32_t> number = receiveNumber();
    const std::optional<std::uint32_t> size = number ? receiveNumber() : std::nullopt;
    if (!size) {
        return std::nullopt;
    }
    const std::string name = archiveName(*number, *size);
    // The full size is counted, even when part of it is already on disk, and before a byte is
    // requested.
    if (const std::string refusal = budget.admitArchive(*size); !refusal.empty()) {
        zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "Archive %s of %s %s", name.c_str(), item.c_str(),
                                 refusal.c_str());
        return std::nullopt;
    }
    const std::filesystem::path path = session_.programDirectory / name;
    std::error_code error;
    std::uint64_t held = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    if (error || held > *size) {
        // Not the start of this archive: fetch it again from the beginning.
        std::filesystem::remove(path, error);
        held = 0;
    }
    // Tells the server where to start. The cast loses nothing, as `held` is at most the 32-bit
    // size. A complete file sends its full size and skips the loop.
    if (!sendNumber(static_cast<std::uint32_t>(held))) {
        return std::nullopt;
    }
    const UpdateCode progress = isBase(item) ? UpdateCode::BaseDownloadProgress : UpdateCode::PackageDownloadProgress;
    // Append mode creates a missing file and otherwise writes after the `held` bytes, matching the
    // offset just sent.
    std::ofstream stream(path, std::ios::binary | std::ios::app);
    std::array<std::uint8_t, kPieceSize> piece{};
    while (held < *size) {
        notify(progress, item, percent(held, *size));
        // Never asks for more than the rest, since the bytes after it belong to the next message.
        // For 20000 bytes the requests are at most 8192, 8192 and 3616.
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kPieceSize, *size - held));
        const std::size_t count = socket_->receiveSome(std::span(piece.data(), wanted));
        if (count == 0) {
            return std::nullopt;
        }
        // Flushed piece by piece, so a broken connection leaves exactly what arrived to resume from.
        if (!stream.write(reinterpret_cast<const char*>(piece.data()), static_cast<std::streamsize>(count)).flush()) {
            return std::nullopt;
        }
        held += count;
    }
    notify(progress, item, kWhole);
    return path;
}

// Stages the entries of one archive and notes their hashes in the manifest in memory. The first
// entry that breaks a rule refuses the whole archive, and with it the item, so nothing staged so
// far gets committed.
UpdateWorker::Outcome UpdateWorker::unpack(const std::string& item, const std::filesystem::path& archive,
                                           Manifest& manifest, PackageStaging& staging, UpdateBudget& budget)
{
    std::error_code error;
    const std::uint64_t archiveSize = std::filesystem::file_size(archive, error);
    std::string refusal;
    if (isExecutable(archive)) {
        refusal = "is a program and is not run";
    } else {
        // Must have the same entry limit as the budget. An entry the reader finds too large comes
        // without contents, and only the refusal by `admitEntry` keeps it from being staged as an
        // empty file. The reader closes the archive at the end of this block, before a refused one
        // is deleted.
        TarArchiveReader reader(archive, session_.limits.largestEntry);
        const UpdateCode progress = isBase(item) ? UpdateCode::BaseUnpackProgress : UpdateCode::PackageUnpackProgress;
        TarEntry entry;
        TarArchiveReader::Step step = TarArchiveReader::Step::Entry;
        while (refusal.empty() && (step = reader.next(entry)) != TarArchiveReader::Step::End) {
            if (step == TarArchiveReader::Step::Corrupt) {
                refusal = "is damaged";
                break;
            }
            // An entry the reader found too large gets its reason here, with the other limits.
            refusal = budget.admitEntry(entry.size);
            if (!refusal.empty()) {
                refusal += " (\"" + SafeFileName::printable(entry.name) + "\")";
                break;
            }
            notify(progress, item, percent(reader.compressedOffset(), archiveSize));
            const EntryOutcome staged = stageEntry(entry, staging);
            if (staged == EntryOutcome::Refused) {
                refusal = "names a file that may not be written";
            } else if (staged == EntryOutcome::Staged) {
                // Skipped entries are not recorded, so the manifest does not claim a file that was
                // left out.
                manifest.set(entry.name, entry.hash);
            }
        }
    }
    if (refusal.empty()) {
        return Outcome::Done;
    }
    zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "Archive %s of %s %s", archive.filename().c_str(),
                             item.c_str(), refusal.c_str());
    // A refused archive is not kept for resuming: the next run fetches it anew.
    std::filesystem::remove(archive, error);
    return Outcome::Failed;
}

// Decides what becomes of one entry. The name is checked before anything else uses it; a refusal
// ends the archive, while a skipped entry lets the rest continue.
UpdateWorker::EntryOutcome UpdateWorker::stageEntry(const TarEntry& entry, PackageStaging& staging)
{
    const std::optional<std::filesystem::path> target = SafeFileName::resolve(session_.programDirectory, entry.name);
    if (!target || PackageStaging::isStagingName(*target)) {
        zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "Refused the file name \"%s\" of a package",
                                 SafeFileName::printable(entry.name).c_str());
        return EntryOutcome::Refused;
    }
    const std::string fileName = target->filename().string();
    // Compares only the last part of the path, so the program is left out of subdirectories as
    // well.
    if (Manifest::packageKey(fileName) == kRenamer) {
        // Files are renamed into place here; a helper program from the network is never kept.
        zvt::Log::logMessage("Update: left out %s", entry.name.c_str());
        return EntryOutcome::Skipped;
    }
    // Deletions come before the settings test, because `stageRemoval` has its own rule for
    // settings files.
    if (entry.hash == 0) {
        return stageRemoval(*target, staging);
    }
    if (CasinoIniFilter::isSettingsEntry(fileName)) {
        return stageSettings(entry, staging);
    }
    // A failed write also counts as refused, so an incomplete set of files is never committed.
    return staging.write(*target, entry.contents) ? EntryOutcome::Staged : EntryOutcome::Refused;
}

UpdateWorker::EntryOutcome UpdateWorker::stageRemoval(const std::filesystem::path& target, PackageStaging& staging)
{
    if (CasinoIniFilter::isSettingsFile(target.filename().string())) {
        // The installation's settings hold where real play connects; no package takes them away.
        zvt::Log::logMessage("Update: kept %s, which a package would delete", target.filename().c_str());
        return EntryOutcome::Skipped;
    }
    return staging.remove(target) ? EntryOutcome::Staged : EntryOutcome::Refused;
}

// Puts the package's settings through the filter along with the installed ones and stages the
// result. The target is the one settings file in the program directory, whatever directory the
// entry names.
UpdateWorker::EntryOutcome UpdateWorker::stageSettings(const TarEntry& entry, PackageStaging& staging)
{
    const std::filesystem::path installed = session_.programDirectory / CasinoIniFilter::kFileName;
    const std::string filtered = CasinoIniFilter::filter(
        std::string_view(reinterpret_cast<const char*>(entry.contents.data()), entry.contents.size()),
        readAll(installed));
    return staging.write(installed, std::span(reinterpret_cast<const std::uint8_t*>(filtered.data()), filtered.size()))
               ? EntryOutcome::Staged
               : EntryOutcome::Refused;
}

bool UpdateWorker::send(std::span<const std::uint8_t> bytes)
{
    return socket_->sendAll(bytes);
}

bool UpdateWorker::sendText(const std::string& text)
{
    return send(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Numbers travel highest byte first: 0x12345678 is sent as 12 34 56 78.
bool UpdateWorker::sendNumber(std::uint32_t value)
{
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    return send(bytes);
}

std::optional<std::uint32_t> UpdateWorker::receiveNumber()
{
    std::array<std::uint8_t, 4> bytes{};
    if (!socket_->receiveExact(bytes)) {
        return std::nullopt;
    }
    // Widened before shifting, because a byte of 128 or more shifted left by 24 does not fit a
    // signed int.
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16
           | static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

void UpdateWorker::notify(UpdateCode code, const std::string& item, std::int32_t value)
{
    // Carries the run's number, so after a cancel the queue discards whatever this worker still
    // sends.
    session_.notifications.push(run_, UpdateNotification{code, item, value});
}

// Gives a copy of the head and leaves it in place, so `isQueued` stays true while the package is
// being fetched; `converse` removes it when done.
std::optional<std::string> UpdateWorker::nextQueuedItem()
{
    const std::lock_guard guard(session_.queueLock);
    if (session_.downloadQueue.empty()) {
        // Given up under the same lock that found the queue empty. A package queued just before is
        // seen here, and one queued just after finds the flag down and starts a new worker.
        session_.workerTakesQueue = false;
        return std::nullopt;
    }
    return session_.downloadQueue.front();
}

void UpdateWorker::refreshInstalled(const Manifest& manifest)
{
    // Worked out before taking the lock, so that the main thread's `isInstalled` waits only for
    // the move.
    std::set<std::string> packages = manifest.installedPackages();
    const std::lock_guard guard(session_.installedLock);
    session_.installedPackages = std::move(packages);
}

}  // namespace tabrina
