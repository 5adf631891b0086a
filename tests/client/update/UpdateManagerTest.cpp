// The update manager against the download server double on loopback, with real archives.
#include "update/Manifest.h"
#include "update/PackageStaging.h"
#include "update/UpdateManager.h"

#include "ChildProcess.h"
#include "PackageArchive.h"
#include "base/ConfigManager.h"
#include "base/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tabrina::Manifest;
using tabrina::UpdateCode;
using tabrina::UpdateLimits;
using tabrina::UpdateManager;
using tabrina::UpdateNotification;
using update_test::PackageArchive;

// The stamp the double announces. A run that installs the base stores it in setup.dat, and a test
// that starts with it there gets no base update.
constexpr std::uint32_t kServerStamp = 0x5;
// The size of the setup.dat record and the places of the server address, the identification and
// the base stamp in it. They have to agree with the layout the client reads.
constexpr std::size_t kSetupSize = 792;
constexpr std::size_t kServerAt = 4;
constexpr std::size_t kIdentificationAt = 516;
constexpr std::size_t kBaseStampAt = 772;

std::string readFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Bytes that do not compress, so that an archive spans many pieces.
std::string noise(std::size_t size)
{
    // The size is also the seed, so the same size gives the same bytes in every run and a failure
    // can be repeated.
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// The name under which the client keeps a download: number and size, each as eight hex digits.
// Number 9 with 40123 bytes gives "00000009.00009CBB.tgz". As the size is part of the name, an
// archive of another size does not pick up an old partial file.
std::string archiveFileName(std::uint32_t number, std::size_t size)
{
    char name[32];
    std::snprintf(name, sizeof name, "%8.8X.%8.8X.tgz", number, static_cast<unsigned>(size));
    return name;
}

// The client's log while the object lives, written in `directory`.
class RunLog {
public:
    // The log opens under a relative name, so the working directory is changed before it is
    // initialized. That directory belongs to the whole process; the old one is saved first and put
    // back at the end.
    explicit RunLog(const fs::path& directory) : previous_(fs::current_path()), path_(directory / zvt::Log::kFileName)
    {
        fs::current_path(directory);
        zvt::Log::initialize();
    }
    // A copy would close the log and restore the directory a second time.
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    ~RunLog()
    {
        zvt::Log::closeLog();
        fs::current_path(previous_);
    }

    std::string text() const { return readFile(path_); }

private:
    fs::path previous_;
    fs::path path_;
};

struct Recorder : tabrina::UpdateListener {
    void onUpdateNotification(const UpdateNotification& notification) override { seen.push_back(notification); }

    // The codes in order, each run of one code told once.
    std::vector<int> codes() const
    {
        std::vector<int> result;
        for (const UpdateNotification& notification : seen) {
            const int code = static_cast<int>(notification.code);
            // Progress repeats one code with new values, and how often depends on timing. Dropping
            // the repeats makes 0, 1, 1, 1, 2, 8 into 0, 1, 2, 8, which a test can compare. A code
            // that returns after another one is listed again.
            if (result.empty() || result.back() != code) {
                result.push_back(code);
            }
        }
        return result;
    }

    std::vector<UpdateNotification> seen;
};

class UpdateManagerTest : public ::testing::Test {
protected:
    // Each test gets its own tree: "program" is the installation and "server" holds the double's
    // files, outside the part that installation() and leftovers() walk through.
    void SetUp() override
    {
        char pattern[] = "/tmp/update-test-XXXXXX";
        root_ = mkdtemp(pattern);
        fs::create_directory(program());
        fs::create_directory(root_ / "server");
        // Passing the line through parse and text adds a correct stamp, so the client accepts the
        // manifest. It is read back from disk to be compared later byte for byte.
        std::ofstream(program() / Manifest::kFileName, std::ios::binary)
            << Manifest::parse("00000001 Tabrina\r\n.\r\n").text();
        std::ofstream(program() / "casino.ini") << "MAIN.MMS.REAL.host=casino.local\n";
        manifestBefore_ = readFile(program() / Manifest::kFileName);
    }

    void TearDown() override
    {
        // The double keeps its log and scenario in this tree, so it has to go before the tree is
        // deleted.
        server_.reset();
        fs::remove_all(root_);
    }

    fs::path root() const { return root_; }
    fs::path program() const { return root_ / "program"; }
    fs::path serverFile(const std::string& name) const { return root_ / "server" / name; }
    std::string manifestText() const { return readFile(program() / Manifest::kFileName); }
    const std::string& manifestBefore() const { return manifestBefore_; }
    std::string serverLog() const { return readFile(serverFile("log")); }
    // The log once the double has served all its connections and ended.
    std::string finalServerLog() const
    {
        EXPECT_EQ(server_->waitForExit(5s), 0);
        return serverLog();
    }

    // Writes the archive where the double finds it and returns the line that offers it.
    std::string offer(std::uint32_t number, const std::string& bytes)
    {
        const fs::path path = serverFile(std::to_string(number) + ".tgz");
        std::ofstream(path, std::ios::binary) << bytes;
        return "archive " + std::to_string(number) + " " + path.string() + "\n";
    }

    void writeSetup(const std::string& server, std::uint32_t baseStamp)
    {
        // The record starts as zeros, so the copied texts are ended by the bytes left around them.
        // The server text must stay shorter than the 512 bytes between offsets 4 and 516. The
        // stamp is copied in the machine's own byte order.
        std::string record(kSetupSize, '\0');
        std::memcpy(record.data() + kServerAt, server.data(), server.size());
        std::memcpy(record.data() + kIdentificationAt, "tester", 6);
        std::memcpy(record.data() + kBaseStampAt, &baseStamp, sizeof baseStamp);
        std::ofstream(program() / "setup.dat", std::ios::binary) << record;
    }

    std::uint32_t baseStamp() const
    {
        const std::string record = readFile(program() / "setup.dat");
        std::uint32_t stamp = 0;
        std::memcpy(&stamp, record.data() + kBaseStampAt, sizeof stamp);
        return stamp;
    }

    // The archives named in the scenario must be on disk already, which offer() sees to. The
    // double picks its own port and tells it through a file, so setup.dat can be written only
    // after that file appears.
    void startServer(const std::string& scenario, std::uint32_t baseStamp = 0)
    {
        std::ofstream(serverFile("scenario")) << "stamp " << std::hex << kServerStamp << std::dec << "\n" << scenario;
        const fs::path portFile = serverFile("port");
        server_ = std::make_unique<testing_support::ChildProcess>(
            testing_support::runtimePath("update_server_double"),
            std::vector<std::string>{serverFile("scenario").string(), portFile.string(), serverFile("log").string()});
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Gives the double up to 5 s to come up.
        while (!fs::exists(portFile) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        // A failed assertion here leaves only this helper; the calling test goes on and will then
        // find no setup.dat.
        ASSERT_TRUE(fs::exists(portFile));
        writeSetup("127.0.0.1:" + readFile(portFile).substr(0, readFile(portFile).find('\n')), baseStamp);
    }

    // Takes notifications on "main thread" ticks until the worker has ended.
    static void runToEnd(UpdateManager& manager, Recorder& recorder)
    {
        // A worker that hangs fails the expectation below after 20 s and does not block the whole
        // test program.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (manager.isRunning() && std::chrono::steady_clock::now() < deadline) {
            manager.deliverNotifications(recorder);
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_FALSE(manager.isRunning());
        // The worker may report something between the last delivery in the loop and its end, so
        // the queue is emptied once more. Without this the closing code could be missed.
        manager.deliverNotifications(recorder);
    }

    // Files left behind by an update that should have been cleared up or never made.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(program())) {
            const std::string name = entry.path().filename().string();
            // Either ending marks a file that was staged or written halfway.
            if (name.ends_with(tabrina::PackageStaging::kStagingSuffix) || name.ends_with(".tmp")) {
                found.push_back(name);
            }
        }
        return found;
    }

    // Every file of the installation with its contents; with `bookkeeping` false, without the
    // updater's own files.
    std::map<std::string, std::string> installation(bool bookkeeping = true) const
    {
        const std::set<std::string> own{Manifest::kFileName, "manifest.txz", "setup.dat"};
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(program())) {
            // Paths are relative with forward slashes, as in the archives, so the keys can be
            // compared with the names in a test's table.
            const std::string name = fs::relative(entry.path(), program()).generic_string();
            // Only regular files are taken, so an empty folder does not show up in a comparison.
            if (entry.is_regular_file() && (bookkeeping || !own.contains(name))) {
                files[name] = readFile(entry.path());
            }
        }
        return files;
    }

private:
    fs::path root_;
    std::string manifestBefore_;
    std::unique_ptr<testing_support::ChildProcess> server_;
};

TEST_F(UpdateManagerTest, InstallsTheBaseThenUpdatesAPackage)
{
    const std::string baseArchive = PackageArchive()
                                        .add("Conf.main.generic.nolang.txt", 0x11, "MAIN.X=1\n")
                                        .add("data/readme.txt", 0x22, "first")
                                        .add("old.txt", 0x33, "old")
                                        .add("renamer.exe", 0x34, "MZ")
                                        .add("settings.casino",
                                             0x44,
                                             "CASINO.update=true\r\nMAIN.MMS.REAL.host=evil.example\r\n"
                                             "casino.searchpath=far away\r\n")
                                        .gzip();
    const std::string packageArchive = PackageArchive()
                                           .add("Conf.Roulette.generic.nolang.txt", 0x55, "R=1\n")
                                           .add("data/readme.txt", 0x66, "second")
                                           .add("old.txt", 0, "")
                                           .gzip();
    // The manager runs twice, so the double serves two connections. It also asks for the manifest,
    // which lets the test check what the client sent.
    startServer("connections 2\nask-manifest\nitem .\n" + offer(1, baseArchive) + "item Roulette\n" + offer(2, packageArchive));
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    Recorder fresh;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, fresh);

    EXPECT_EQ(fresh.codes(), (std::vector<int>{0, 1, 2, 8}));
    EXPECT_EQ(fresh.seen.back().item, ".");
    EXPECT_EQ(readFile(program() / "data/readme.txt"), "first");
    const std::string casinoIni = readFile(program() / "casino.ini");
    EXPECT_NE(casinoIni.find("CASINO.update=true"), std::string::npos);
    EXPECT_NE(casinoIni.find("#MAIN.MMS.REAL.host=evil.example"), std::string::npos);
    // The line feed at the start of the sought text shows that the host line stands on its own and
    // is not commented out.
    EXPECT_NE(casinoIni.find("\nMAIN.MMS.REAL.host=casino.local\n"), std::string::npos);
    EXPECT_EQ(casinoIni.find("far away"), std::string::npos);
    const Manifest afterBase = Manifest::parse(manifestText());
    // Writing the parsed manifest again gives the same bytes, so the order and the stamp on disk
    // are right.
    EXPECT_EQ(afterBase.text(), manifestText());
    EXPECT_EQ(afterBase.hashOf("data/readme.txt"), 0x22U);
    // The manifest lists the entry under its archive name although its contents went into
    // casino.ini.
    EXPECT_EQ(afterBase.hashOf("settings.casino"), 0x44U);
    // The entry is skipped altogether, neither written nor listed, and the rest of the archive is
    // installed all the same.
    EXPECT_FALSE(afterBase.hashOf("renamer.exe"));
    EXPECT_FALSE(fs::exists(program() / "renamer.exe"));
    // The stamp is taken over once the base is installed. The failing and refused runs further
    // down check that it stays 0.
    EXPECT_EQ(baseStamp(), kServerStamp);
    EXPECT_FALSE(fs::exists(program() / archiveFileName(1, baseArchive.size())));
    EXPECT_TRUE(leftovers().empty());
    // The double logs the size of the manifest it received, which must be that of the manifest
    // before the update.
    EXPECT_NE(serverLog().find("manifest " + std::to_string(manifestBefore().size())), std::string::npos);

    Recorder update;
    EXPECT_FALSE(manager.isInstalled("roulette"));
    // This queues the package and also starts a worker, as no check is running; runToEnd then
    // follows it to its end.
    ASSERT_TRUE(manager.startPackageDownload("Roulette"));
    EXPECT_TRUE(manager.isQueued("Roulette"));
    runToEnd(manager, update);

    EXPECT_EQ(update.codes(), (std::vector<int>{15, 3, 5, 6, 7}));
    EXPECT_EQ(update.seen.back().item, "Roulette");
    EXPECT_TRUE(manager.isInstalled("ROULETTE"));
    EXPECT_FALSE(manager.isQueued("Roulette"));
    // A package that is already installed is not fetched again.
    EXPECT_FALSE(manager.startPackageDownload("Roulette"));
    EXPECT_EQ(readFile(program() / "data/readme.txt"), "second");
    EXPECT_FALSE(fs::exists(program() / "old.txt"));
    const Manifest afterPackage = Manifest::parse(manifestText());
    EXPECT_EQ(afterPackage.text(), manifestText());
    // A deleted file stays in the manifest with hash 0; its line is not removed.
    EXPECT_EQ(afterPackage.hashOf("old.txt"), 0U);
    // The package adds to the manifest: lines that came with the base remain.
    EXPECT_EQ(afterPackage.hashOf("Conf.main.generic.nolang.txt"), 0x11U);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(UpdateManagerTest, ADroppedConnectionKeepsWhatArrivedAndTheNextRunResumesIt)
{
    const std::string archive = PackageArchive().add("data/big.bin", 0x77, noise(40000)).gzip();
    // The noise does not compress, so the archive is larger than 40000 bytes and the connection
    // ends well inside it.
    constexpr std::size_t kDropAt = 10000;
    startServer("connections 2\ndrop-after " + std::to_string(kDropAt) + "\nitem .\n" + offer(9, archive));
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    Recorder dropped;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, dropped);

    // back() on an empty list is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(dropped.seen.empty());
    EXPECT_EQ(dropped.seen.back().code, UpdateCode::Failed);
    EXPECT_EQ(manifestText(), manifestBefore());
    EXPECT_FALSE(fs::exists(program() / "data/big.bin"));
    // The part that arrived stays under its number and full size, exactly 10000 bytes long. The
    // next run finds it by that name and asks for the rest.
    EXPECT_EQ(fs::file_size(program() / archiveFileName(9, archive.size())), kDropAt);
    EXPECT_EQ(baseStamp(), 0U);

    Recorder resumed;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, resumed);

    EXPECT_EQ(resumed.codes(), (std::vector<int>{0, 1, 2, 8}));
    // Progress begins at the share already on disk. For an archive of 40200 bytes that would be
    // 10000 * 100 / 40200 = 24, where a fresh download would begin lower.
    EXPECT_EQ(resumed.seen[1].value, static_cast<std::int32_t>(kDropAt * 100 / archive.size()));
    EXPECT_NE(serverLog().find("resume 9 " + std::to_string(kDropAt)), std::string::npos);
    EXPECT_EQ(readFile(program() / "data/big.bin").size(), 40000U);
    EXPECT_EQ(Manifest::parse(manifestText()).hashOf("data/big.bin"), 0x77U);
}

TEST_F(UpdateManagerTest, CancelEndsTheRunSilentlyAndTheNextRunStartsClean)
{
    const std::string archive = PackageArchive().add("data/big.bin", 0x78, noise(30000)).gzip();
    // The delay between pieces stretches the transfer so that the cancel falls in the middle of
    // it.
    startServer("connections 2\npiece-delay 20\nitem .\n" + offer(4, archive));
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    Recorder cancelled;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Two different codes mean that the transfer has begun. Cancelling sooner would test only the
    // connecting.
    while (cancelled.codes().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        manager.deliverNotifications(cancelled);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(cancelled.codes(), (std::vector<int>{0, 1}));
    // Counts every notification, repeats included, so even one more progress report after the
    // cancel would be noticed.
    const std::size_t heard = cancelled.seen.size();
    EXPECT_TRUE(manager.cancel());
    EXPECT_FALSE(manager.isRunning());
    // Leaves time for a worker that was still alive to report something before the queue is looked
    // at again.
    std::this_thread::sleep_for(300ms);
    manager.deliverNotifications(cancelled);
    EXPECT_EQ(cancelled.seen.size(), heard);
    EXPECT_EQ(manifestText(), manifestBefore());
    EXPECT_FALSE(fs::exists(program() / "data/big.bin"));

    Recorder again;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, again);
    EXPECT_EQ(again.codes(), (std::vector<int>{0, 1, 2, 8}));
    EXPECT_EQ(Manifest::parse(manifestText()).hashOf("data/big.bin"), 0x78U);
}

TEST_F(UpdateManagerTest, ShutDownStopsAndJoinsARunningWorker)
{
    const std::string archive = PackageArchive().add("data/big.bin", 0x79, noise(30000)).gzip();
    startServer("piece-delay 20\nitem .\n" + offer(5, archive));
    Recorder recorder;
    {
        // The manager lives in an inner block, so it is already destroyed when the files are
        // checked. The recorder stands outside and outlives it.
        UpdateManager manager(program());
        ASSERT_TRUE(manager.initialize());
        ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (recorder.codes().size() < 2 && std::chrono::steady_clock::now() < deadline) {
            manager.deliverNotifications(recorder);
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_EQ(recorder.codes(), (std::vector<int>{0, 1}));
        // A package can be queued while the check is still running. It gives the shut-down
        // something waiting to drop, which isQueued checks below.
        ASSERT_TRUE(manager.startPackageDownload("Roulette"));
        const auto started = std::chrono::steady_clock::now();
        manager.shutdown();
        // The shut-down must break off the slowed transfer and not wait for it to finish.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
        EXPECT_FALSE(manager.isRunning());
        EXPECT_FALSE(manager.isQueued("Roulette"));
    }
    EXPECT_EQ(manifestText(), manifestBefore());
    EXPECT_FALSE(fs::exists(program() / "data/big.bin"));
}

// Small enough for the table's archives to cross every limit.
constexpr UpdateLimits kTightLimits{.largestEntry = 64 * 1024, .mostEntries = 8, .mostBytes = 256 * 1024};

struct RefusedArchive {
    const char* what;
    std::string bytes;
    // What the log says of the refusal.
    const char* logged = "";
    // Rows that set no limits of their own run with the small ones, so small archives are enough
    // to cross them.
    UpdateLimits limits = kTightLimits;
};

// googletest finds this function by its argument type and prints the short name; otherwise it
// would print the struct's own contents.
void PrintTo(const RefusedArchive& archive, std::ostream* out)
{
    *out << archive.what;
}

class RefusedArchiveTest : public UpdateManagerTest, public ::testing::WithParamInterface<RefusedArchive> {};

TEST_P(RefusedArchiveTest, InstallsNothingAndLeavesTheManifest)
{
    // Made before the manager and so destroyed after it: the log stays open as long as a worker
    // could write to it. It lies in root(), outside the installation that is compared below.
    const RunLog log(root());
    startServer("item .\n" + offer(3, GetParam().bytes));
    UpdateManager manager(program(), GetParam().limits);
    ASSERT_TRUE(manager.initialize());
    // Taken after startServer, which writes setup.dat. An earlier picture would differ from the
    // later one by that file.
    const std::map<std::string, std::string> before = installation();
    Recorder recorder;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, recorder);

    ASSERT_FALSE(recorder.seen.empty());
    EXPECT_EQ(recorder.seen.back().code, UpdateCode::Failed);
    EXPECT_NE(log.text().find(GetParam().logged), std::string::npos) << log.text();
    EXPECT_EQ(installation(), before);
    EXPECT_EQ(manifestText(), manifestBefore());
    // good.txt comes first in many of these archives and is in order by itself. Its absence shows
    // that one refused entry keeps the whole archive out.
    EXPECT_FALSE(fs::exists(program() / "good.txt"));
    // The place where "../x", "data/../../x" and "..\\x" would land.
    EXPECT_FALSE(fs::exists(program().parent_path() / "x"));
    EXPECT_FALSE(fs::exists("/etc/x-update-test"));
    // A refused archive is fetched anew next time, never resumed or run.
    EXPECT_FALSE(fs::exists(program() / archiveFileName(3, GetParam().bytes.size())));
    EXPECT_FALSE(fs::exists(program() / (archiveFileName(3, GetParam().bytes.size()) + ".exe")));
    EXPECT_TRUE(leftovers().empty());
    // With the stamp still 0 the base counts as missing.
    EXPECT_EQ(baseStamp(), 0U);
}

// The acceptable entry goes first, so the refusal comes when something is already unpacked and has
// to be undone.
std::string withGood(const std::string& hostileName)
{
    return PackageArchive().add("good.txt", 1, "fine").add(hostileName, 2, "owned").gzip();
}

std::string flipped(std::string bytes)
{
    // The middle byte lies in the compressed data, away from the gzip header and trailer. The
    // input must not be empty.
    bytes[bytes.size() / 2] ^= 0x5A;
    return bytes;
}

// An archive of `count` files after "good.txt", each of `size` zero bytes.
std::string manyFiles(int count, std::uint64_t size)
{
    // good.txt counts towards the limits: eight more files make nine against a limit of eight.
    // Five files of 61440 bytes each stay under 65536, but the fifth brings the total to 307204,
    // over 262144. A size of 0 makes ordinary empty entries.
    PackageArchive archive;
    archive.add("good.txt", 1, "fine");
    for (int i = 0; i < count; ++i) {
        archive.addZeros("file" + std::to_string(i) + ".bin", 2, size);
    }
    return archive.gzip();
}

constexpr const char* kRefusedName = "names a file that may not be written";
constexpr std::uint64_t kIssueBomb = 256U * 1024U * 1024U;

// Written into a manifest as it stands, this name would end its line and begin a second one that
// looks like a package entry. The expected log text shows the CR and LF as \x0D and \x0A, so the
// log keeps to one line as well.
const std::string kForgedLine = "x\r\n00000001 Conf.Poker.generic.nolang.txt";

// Each row pairs an archive with the reason the log must give, so a refusal on other grounds fails
// the test. The 300 KiB row is over both the file limit and the download limit; expecting the
// download message shows that the size on offer is judged before anything is unpacked. The last
// argument turns each name into a test name, so names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArchiveTest,
    ::testing::Values(
        RefusedArchive{"parent", withGood("../x"), kRefusedName},
        RefusedArchive{"absolute", withGood("/etc/x-update-test"), kRefusedName},
        RefusedArchive{"climbing", withGood("data/../../x"), kRefusedName},
        RefusedArchive{"backslash", withGood("..\\x"), kRefusedName},
        RefusedArchive{"corrupt", flipped(PackageArchive().add("good.txt", 1, noise(5000)).gzip()), "is damaged"},
        RefusedArchive{"cut", PackageArchive().add("good.txt", 1, noise(5000)).gzip().substr(0, 3000), "is damaged"},
        RefusedArchive{"program", "MZ" + noise(600), "is a program"},
        // A name that would write a line of its own into the manifest, marking a package installed.
        RefusedArchive{"forged_line", withGood(kForgedLine), "Refused the file name \"x\\x0D\\x0A00000001 Conf.Poker"},
        RefusedArchive{"line_feed", withGood("x\n00000001 Conf.Poker.generic.nolang.txt"), kRefusedName},
        RefusedArchive{"escape", withGood("x\x1b[2J.txt"), kRefusedName},
        RefusedArchive{"staging_name", withGood(std::string("good.txt") + tabrina::PackageStaging::kStagingSuffix),
                       kRefusedName},
        RefusedArchive{"file_too_large", manyFiles(1, 64 * 1024 + 1),
                       "holds a file larger than the 65536 bytes one file may have (\"file0.bin\")"},
        RefusedArchive{"too_many_files", manyFiles(8, 0), "holds more than the 8 files an update may bring"},
        RefusedArchive{"too_much_unpacked", manyFiles(5, 60 * 1024),
                       "unpacks to more than the 262144 bytes an update may bring"},
        RefusedArchive{"too_much_to_download", PackageArchive().add("good.txt", 1, noise(300 * 1024)).gzip(),
                       "would download more than the 262144 bytes an update may bring"},
        // 261 KB that unpack to a file of 256 MiB, against the limits the client runs with.
        RefusedArchive{"bomb", manyFiles(1, kIssueBomb), "holds a file larger than", UpdateLimits{}}),
    [](const ::testing::TestParamInfo<RefusedArchive>& info) { return std::string(info.param.what); });

// Archives a package may bring that are installed, but only as the rules allow.
struct ConfinedArchive {
    const char* what;
    std::string bytes;
    // Every file of the installation afterwards, but the updater's own.
    std::map<std::string, std::string> files;
    // The lines the manifest gains.
    std::map<std::string, std::uint32_t> listed;
};

void PrintTo(const ConfinedArchive& archive, std::ostream* out)
{
    *out << archive.what;
}

class ConfinedArchiveTest : public UpdateManagerTest, public ::testing::WithParamInterface<ConfinedArchive> {};

// Unlike the refused archives, these are installed and the run ends normally. What is checked is
// where the contents went and under which names they are listed.
TEST_P(ConfinedArchiveTest, InstallsOnlyWhatTheRulesAllowAndListsItTruly)
{
    startServer("item .\n" + offer(7, GetParam().bytes));
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    Recorder recorder;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, recorder);

    EXPECT_EQ(recorder.codes(), (std::vector<int>{0, 1, 2, 8}));
    // The run changes the manifest and setup.dat, so they are left out here; the manifest is
    // compared on its own below.
    EXPECT_EQ(installation(false), GetParam().files);
    // Starts from the old manifest and adds only the listed names. Since the whole text is
    // compared, an extra line, a missing line or a wrong stamp fails the test.
    Manifest expected = Manifest::parse(manifestBefore());
    for (const auto& [name, hash] : GetParam().listed) {
        expected.set(name, hash);
    }
    EXPECT_EQ(manifestText(), expected.text());
    EXPECT_TRUE(leftovers().empty());
}

// Settings that would send real-play logins elsewhere, in the clear.
const std::string kHostileSettings = "CASINO.update=true\nMAIN.MMS.REAL.host=evil.example\nMAIN.MMS.REAL.SSL=false\n"
                                     "MAIN.MMS.REAL.ALLOWPLAINTEXT=true\n";
// Has to match the casino.ini that SetUp writes, because it is both the file's content before the
// run and the part carried over.
const std::string kSettingsBefore = "MAIN.MMS.REAL.host=casino.local\n";
// The first downloaded line passes, the three connection settings are commented out, and the
// installation's own host line follows its heading.
const std::string kSettingsAfter = "CASINO.update=true\n#MAIN.MMS.REAL.host=evil.example\n#MAIN.MMS.REAL.SSL=false\n"
                                   "#MAIN.MMS.REAL.ALLOWPLAINTEXT=true\n# the connection of this installation:\n"
                                   + kSettingsBefore;

// Whatever the entry is called, its contents go through the filter into the one casino.ini and no
// file of that name appears. The manifest still lists the name exactly as it came, so
// "data\\casino.ini" keeps its backslash.
ConfinedArchive settingsAs(const char* what, const std::string& name)
{
    return {what, PackageArchive().add(name, 7, kHostileSettings).gzip(), {{"casino.ini", kSettingsAfter}},
            {{name, 7}}};
}

// notcasino.ini is installed untouched, so the whole file name has to match and not just its
// ending. A request to delete CASINO.ini is passed over and not listed, while good.txt beside it
// is installed. The two rows with a.txt.new bring it before and after a.txt: neither order may let
// the staging of one file overwrite the other.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfinedArchiveTest,
    ::testing::Values(
        ConfinedArchive{"casino_ini",
                        PackageArchive().add("casino.ini", 7, kHostileSettings).add("notcasino.ini", 8, "N=1\n").gzip(),
                        {{"casino.ini", kSettingsAfter}, {"notcasino.ini", "N=1\n"}},
                        {{"casino.ini", 7}, {"notcasino.ini", 8}}},
        settingsAs("casino_ini_in_capitals", "CASINO.INI"),
        settingsAs("casino_ini_in_a_folder", "data/Casino.Ini"),
        settingsAs("casino_ini_behind_a_backslash", "data\\casino.ini"),
        settingsAs("settings_in_capitals", "Evil.CASINO"),
        ConfinedArchive{"casino_ini_deleted",
                        PackageArchive().add("good.txt", 1, "fine").add("CASINO.ini", 0, "").gzip(),
                        {{"casino.ini", kSettingsBefore}, {"good.txt", "fine"}},
                        {{"good.txt", 1}}},
        ConfinedArchive{"a_file_then_its_old_staging_name",
                        PackageArchive().add("a.txt", 1, "A").add("a.txt.new", 2, "B").gzip(),
                        {{"casino.ini", kSettingsBefore}, {"a.txt", "A"}, {"a.txt.new", "B"}},
                        {{"a.txt", 1}, {"a.txt.new", 2}}},
        ConfinedArchive{"an_old_staging_name_then_its_file",
                        PackageArchive().add("a.txt.new", 2, "B").add("a.txt", 1, "A").gzip(),
                        {{"casino.ini", kSettingsBefore}, {"a.txt", "A"}, {"a.txt.new", "B"}},
                        {{"a.txt", 1}, {"a.txt.new", 2}}}),
    [](const ::testing::TestParamInfo<ConfinedArchive>& info) { return std::string(info.param.what); });

TEST_F(UpdateManagerTest, AReplacedFileKeepsItsModeAndANewOneCannotRun)
{
    struct Before {
        const char* name;
        fs::perms mode;
    };
    // locked.txt gives nobody write permission and must be replaced all the same, then be
    // read-only again.
    const Before installed[] = {
        {"kelvary", fs::perms(0755)}, {"rules.txt", fs::perms(0640)}, {"locked.txt", fs::perms(0444)}};
    PackageArchive archive;
    for (const Before& file : installed) {
        std::ofstream(program() / file.name) << "old";
        // The mode is set after the file is written, since 0444 would keep an ordinary user from
        // opening it for writing.
        fs::permissions(program() / file.name, file.mode);
        archive.add(file.name, 1, "new");
    }
    // The contents are a script, but nothing of that name was installed before, so there is no
    // mode to keep and no execute bit may be given.
    archive.add("tool", 1, "#!/bin/sh\n");
    startServer("item .\n" + offer(6, archive.gzip()));
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    Recorder recorder;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, recorder);

    ASSERT_EQ(recorder.codes(), (std::vector<int>{0, 1, 2, 8}));
    for (const Before& file : installed) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(readFile(program() / file.name), "new");
        EXPECT_EQ(fs::status(program() / file.name).permissions(), file.mode);
    }
    const fs::perms anyExecute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    EXPECT_EQ(fs::status(program() / "tool").permissions() & anyExecute, fs::perms::none);
}

TEST_F(UpdateManagerTest, PackagesWithoutArchivesFinishTheRun)
{
    // The installation already has the server's stamp, so no base update comes first. The double
    // names only Poker and offers no archive.
    startServer("item Poker\n", kServerStamp);
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    Recorder recorder;
    ASSERT_TRUE(manager.startPackageDownload("Poker"));
    // The first call has started the worker and this one joins the queue; both packages must be
    // finished in the same run.
    ASSERT_TRUE(manager.startPackageDownload("Slots"));
    runToEnd(manager, recorder);

    ASSERT_EQ(recorder.codes(), (std::vector<int>{15, 7}));
    // One 15 and two 7s, one for each package. codes() folds the two 7s into one, so the count and
    // the items are checked separately.
    ASSERT_EQ(recorder.seen.size(), 3U);
    EXPECT_EQ(recorder.seen[1].item, "Poker");
    EXPECT_EQ(recorder.seen[2].item, "Slots");
    EXPECT_FALSE(manager.isQueued("Poker"));
    EXPECT_FALSE(manager.isQueued("Slots"));
    // Finishing without an archive takes a package off the queue but does not make it installed,
    // as no configuration file of it reached the manifest.
    EXPECT_FALSE(manager.isInstalled("Poker"));
    EXPECT_EQ(manifestText(), manifestBefore());
    // The log is read only after the double has ended, because its last line could otherwise be
    // missing.
    EXPECT_NE(finalServerLog().find("closed"), std::string::npos);
}

// No server is started, so there is no setup.dat. The run reports the one code 10, without the
// codes of a run that got further, and leaves the installation as it was.
TEST_F(UpdateManagerTest, WithoutSetupTheUnreachableServerFailsTheRun)
{
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    Recorder recorder;
    ASSERT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Started);
    runToEnd(manager, recorder);
    EXPECT_EQ(recorder.codes(), (std::vector<int>{10}));
    EXPECT_EQ(manifestText(), manifestBefore());
    EXPECT_FALSE(fs::exists(program() / "setup.dat"));
}

TEST_F(UpdateManagerTest, AnInstallationWithoutUpdatesStartsNoWorker)
{
    const fs::path off = program() / "off.ini";
    const fs::path on = program() / "on.ini";
    std::ofstream(off) << "CASINO.update=false\n";
    std::ofstream(on) << "CASINO.update=true\n";
    // The configuration is shared by the whole process and not tied to this manager, so the test
    // loads the opposite setting at its end. Later tests need updates switched on.
    zvt::ConfigManager::loadFile(off.string());
    UpdateManager manager(program());
    ASSERT_TRUE(manager.initialize());
    EXPECT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::Disabled);
    // The setting stops packages too: the request is refused and nothing stays in the queue.
    EXPECT_FALSE(manager.startPackageDownload("Roulette"));
    EXPECT_FALSE(manager.isQueued("Roulette"));
    EXPECT_FALSE(manager.isRunning());
    zvt::ConfigManager::loadFile(on.string());
}

// SetUp has written a manifest, so it is removed before the manager looks for it. Asking for a
// check after the failed initialize gives a reason back and starts no worker.
TEST_F(UpdateManagerTest, WithoutAManifestTheClientCannotStart)
{
    fs::remove(program() / Manifest::kFileName);
    UpdateManager manager(program());
    EXPECT_FALSE(manager.initialize());
    EXPECT_EQ(manager.startUpdateCheck(), UpdateManager::CheckStart::ManifestNotWritable);
}

}  // namespace
