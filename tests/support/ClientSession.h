#pragma once

#include "ChildProcess.h"
#include "ReferencePicture.h"
#include "platform/PngImage.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace testing_support {

// The client program as a player meets it: run from a scratch copy of the built installation
// (its own log, options and casino.ini), with a real window on the test display that xdotool
// clicks and types into, and whose screen is grabbed from the X server.
class ClientSession {
public:
    using Place = std::pair<int, int>;

    struct Options {
        std::vector<std::pair<std::string, std::string>> environment;
        // Lines added to the installation's casino.ini, which is read after every other layer.
        std::vector<std::string> casinoIni;
    };

    explicit ClientSession(const Options& options);
    // Ends every program still running from the installation and removes it.
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // Starts the client and waits for its first frame and its window; false on a time-out.
    bool start();
    // Finds the window of a client that the first one started (a restart) and drives it instead.
    bool followRestart();

    const std::filesystem::path& directory() const { return directory_; }
    pid_t pid() const { return pid_; }
    Place corner() const { return corner_; }

    // A left (1) or right (3) click at a place of the 640 x 480 screen, then time to answer.
    bool click(Place at, std::chrono::milliseconds settle = std::chrono::milliseconds(1200), int button = 1) const;
    bool moveTo(Place at) const;
    bool type(std::string_view text) const;

    std::string log() const;
    std::string previousLog() const;
    // What the first client wrote on its standard error (sanitizer reports among it).
    std::string errorOutput() const;
    bool logShows(std::string_view line, std::chrono::milliseconds wait) const;

    std::optional<zvt::platform::PngImage> screen(const std::vector<ScreenMask>& masks = {}) const;

    // The exit code of the first client once it ends within `wait`.
    std::optional<int> waitForExit(std::chrono::milliseconds wait);
    // Processes whose program is one of the installation's (the client, the server, a restart).
    std::vector<pid_t> running(std::string_view program) const;
    static bool gone(pid_t pid);

private:
    bool findWindow(pid_t pid);

    Options options_;
    std::filesystem::path directory_;
    std::optional<ChildProcess> client_;
    pid_t pid_ = -1;
    Place corner_{0, 0};
};

}  // namespace testing_support
