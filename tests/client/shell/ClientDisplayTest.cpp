// The client program under X with the generated data: it starts the local game server, shows
// the play-money balance in the HUD, ends cleanly from the HUD's exit button, and leaves no
// server behind.
#include "ChildProcess.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<pid_t> childrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(parent) + "/task")) {
        std::istringstream list(readFile(task.path() / "children"));
        pid_t child = 0;
        while (list >> child)
            children.push_back(child);
    }
    return children;
}

std::string output(const std::string& command)
{
    std::string text;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
            text += buffer.data();
        ::pclose(pipe);
    }
    return text;
}

// Where the client's window lies on the screen.
std::optional<std::pair<int, int>> windowPosition(pid_t pid)
{
    std::istringstream windows(output("xdotool search --pid " + std::to_string(pid) + " 2>/dev/null"));
    std::string window;
    std::string last;
    while (windows >> window)
        last = window;
    if (last.empty())
        return std::nullopt;
    std::istringstream geometry(output("xdotool getwindowgeometry --shell " + last));
    std::string line;
    std::optional<int> x;
    std::optional<int> y;
    while (std::getline(geometry, line)) {
        if (line.rfind("X=", 0) == 0)
            x = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            y = std::stoi(line.substr(2));
    }
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

bool gone(pid_t pid)
{
    const std::string state = readFile("/proc/" + std::to_string(pid) + "/stat");
    return state.empty() || state.find(") Z") != std::string::npos;
}

TEST(ClientDisplayTest, ReachesTheFirstScreenWithTheBalanceAndEndsWithoutLeavingTheServer)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display";
    const std::filesystem::path directory = CASINO_RUNTIME_DIR;
    const std::filesystem::path shot = std::filesystem::path(CLIENT_TEST_OUTPUT) / "tabrina.png";
    std::filesystem::remove(shot);
    testing_support::ChildProcess client(
        (directory / "tabrina").string(), {},
        {{{"TABRINA_SCREENSHOT", shot.string()}, {"ASAN_OPTIONS", "detect_leaks=0"}}, ""});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(shot) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(std::filesystem::exists(shot));
    const std::string log = readFile(directory / "LogFile.txt");
    EXPECT_NE(log.find("Loading login"), std::string::npos);
    EXPECT_NE(log.find("Balance 5000.00"), std::string::npos) << log;
    const std::vector<pid_t> servers = childrenOf(client.pid());
    ASSERT_EQ(servers.size(), 1u);

    // The HUD's exit button (614, 4, 22 x 22 in the table HUD) ends the client when the screen agrees.
    const auto corner = windowPosition(client.pid());
    ASSERT_TRUE(corner.has_value());
    const std::string click = "xdotool mousemove --sync " + std::to_string(corner->first + 625) + " " +
                              std::to_string(corner->second + 15) + " click 1";
    ASSERT_EQ(std::system(click.c_str()), 0);
    EXPECT_EQ(client.waitForExit(std::chrono::seconds(20)), 0);
    for (int i = 0; i < 100 && !gone(servers[0]); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(gone(servers[0]));
    EXPECT_NE(readFile(directory / "LogFile.txt").find("Unloading login"), std::string::npos);
}

}  // namespace
