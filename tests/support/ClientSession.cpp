/*
 * Builds a private installation in a temporary directory, runs the client from it and operates its
 * window through xdotool. The constructor prepares the files, start launches the client and waits
 * for a line in its log and then for its window, and the corner found there turns screen places
 * into display coordinates for later clicks, moves and grabs. After a restart, followRestart
 * switches pid_ and the corner to the new process, while client_ stays with the first one.
 * Processes are recognised by the path of their program file, which is why the destructor kills
 * them before it deletes the directory.
 */
#include "ClientSession.h"

#include "ClientWindow.h"
#include "ScreenGrab.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr auto kStartPatience = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(100);
constexpr const char* kClient = "tabrina";
constexpr const char* kServer = "kelvary";
constexpr const char* kCasinoIni = "casino.ini";
constexpr const char* kErrorOutput = "stderr.txt";
// What a run leaves behind that the copy must not inherit.
constexpr std::string_view kNotCopied[] = {"LogFile.txt", "LogFile.previous.txt", "options.dat", "login.dat",
                                           "bjparam.dat", "casino.ini", "stderr.txt"};

// A file that is missing or cannot be opened gives an empty string. The log methods can therefore
// be polled before the client has created its log, and gone() takes the empty result as a sign
// that the process has ended.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The condition is tested before the clock, so it is tried at least once even with a wait of zero.
// The total wait can overrun by about one poll interval.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

// The process id separates test programs running at the same time, and the counter separates
// sessions within one program.
std::filesystem::path scratchDirectory()
{
    static int made = 0;
    return std::filesystem::temp_directory_path() /
           ("tabrina-session-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
}

}  // namespace

ClientSession::ClientSession(const Options& options) : options_(options), directory_(scratchDirectory())
{
    const std::filesystem::path built = CASINO_RUNTIME_DIR;
    // A process id can come round again, so a directory left by an earlier run may already have
    // this name.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    // The client finds its data beside its own program file, so the programs are real copies
    // (which also tells their processes from those of other runs); everything else is linked.
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
        const std::string name = entry.path().filename().string();
        if (std::find(std::begin(kNotCopied), std::end(kNotCopied), name) != std::end(kNotCopied))
            continue;
        if (name == kClient || name == kServer)
            std::filesystem::copy_file(entry.path(), directory_ / name);
        else
            std::filesystem::create_symlink(entry.path(), directory_ / name);
    }
    // The ini file is in kNotCopied so that this creates a new file. Through a symbolic link, the
    // stream would overwrite the installation's own copy.
    std::ofstream ini(directory_ / kCasinoIni);
    // The extra line break keeps the first added line apart from a last line that has no line end
    // of its own.
    ini << readFile(built / kCasinoIni) << '\n';
    for (const std::string& line : options_.casinoIni)
        ini << line << '\n';
}

ClientSession::~ClientSession()
{
    // running() compares full paths, so this reaches a restarted client and the server too, though
    // neither is held in client_, and leaves other sessions alone.
    for (const char* program : {kClient, kServer}) {
        for (const pid_t pid : running(program))
            ::kill(pid, SIGKILL);
    }
    // Destroying the ChildProcess reaps the first client, unless waitForExit already did.
    client_.reset();
    std::error_code ignored;
    // The error code overload is used because an exception must not leave a destructor.
    std::filesystem::remove_all(directory_, ignored);
}

bool ClientSession::start()
{
    client_.emplace((directory_ / kClient).string(), std::vector<std::string>{},
                    ChildProcess::Options{options_.environment, (directory_ / kErrorOutput).string()});
    pid_ = client_->pid();
    // The window takes input once its first frame is up.
    return logShows("Start-up to the first presented frame", kStartPatience) && findWindow(pid_);
}

bool ClientSession::followRestart()
{
    const pid_t first = pid_;
    std::optional<pid_t> next;
    waitFor(
        [&] {
            // A restart shows up as a second process running the same program file, so any id
            // other than the one driven so far is taken.
            for (const pid_t pid : running(kClient)) {
                if (pid != first)
                    next = pid;
            }
            return next.has_value();
        },
        kStartPatience);
    if (!next)
        return false;
    pid_ = *next;
    return logShows("Start-up to the first presented frame", kStartPatience) && findWindow(pid_);
}

// The last known corner is kept when no window turns up in time.
bool ClientSession::findWindow(pid_t pid)
{
    std::optional<Place> corner;
    waitFor([&] { return (corner = ClientWindow::find(pid)).has_value(); }, kStartPatience);
    if (corner)
        corner_ = *corner;
    return corner.has_value();
}

bool ClientSession::click(Place at, std::chrono::milliseconds settle, int button) const
{
    // Places count from the window's corner: with the corner at (100, 50), a click at (320, 240)
    // lands on (420, 290) of the display.
    const bool clicked = ClientWindow::click(corner_, at.first, at.second, button);
    std::this_thread::sleep_for(settle);
    return clicked;
}

bool ClientSession::moveTo(Place at) const
{
    const std::string command = "xdotool mousemove --sync " + std::to_string(corner_.first + at.first) + " " +
                                std::to_string(corner_.second + at.second);
    return std::system(command.c_str()) == 0;
}

// No window is named to xdotool, so the keys go to whichever one has the input focus.
bool ClientSession::type(std::string_view text) const
{
    const std::string command = "xdotool type --delay 30 '" + std::string(text) + "'";
    return std::system(command.c_str()) == 0;
}

std::string ClientSession::log() const { return readFile(directory_ / "LogFile.txt"); }

std::string ClientSession::errorOutput() const { return readFile(directory_ / kErrorOutput); }

std::string ClientSession::previousLog() const { return readFile(directory_ / "LogFile.previous.txt"); }

// Reads the whole log again on each poll and looks for the text anywhere in it, so text written
// before the call counts as well.
bool ClientSession::logShows(std::string_view line, std::chrono::milliseconds wait) const
{
    return waitFor([&] { return log().find(line) != std::string::npos; }, wait);
}

std::optional<zvt::platform::PngImage> ClientSession::screen(const std::vector<ScreenMask>& masks) const
{
    return ScreenGrab::captureSettled(corner_, masks);
}

std::optional<int> ClientSession::waitForExit(std::chrono::milliseconds wait)
{
    // Before start() there is no child to wait for, which gives the same empty result as one that
    // is still running.
    return client_ ? client_->waitForExit(wait) : std::nullopt;
}

std::vector<pid_t> ClientSession::running(std::string_view program) const
{
    const std::filesystem::path wanted = directory_ / program;
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Process directories in /proc have purely numeric names; skipping the rest also
        // guarantees that stol below gets digits.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code error;
        // The link cannot be read once a process has ended or when it belongs to another user. The
        // error code lets the scan pass over such entries instead of throwing.
        const std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
        const auto pid = static_cast<pid_t>(std::stol(name));
        if (!error && exe == wanted && !gone(pid))
            found.push_back(pid);
    }
    return found;
}

// A zombie still has its /proc entry until its parent reaps it, so its state is checked too. In
// the stat line the state letter follows the bracketed program name, as in "1234 (tabrina) Z".
bool ClientSession::gone(pid_t pid)
{
    const std::string state = readFile("/proc/" + std::to_string(pid) + "/stat");
    return state.empty() || state.find(") Z") != std::string::npos;
}

}  // namespace testing_support
