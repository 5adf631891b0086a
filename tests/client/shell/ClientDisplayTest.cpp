// The client program under X with the generated data, driven with xdotool as a player would:
// from the first screen the player enters the casino for fun, which starts the local game server
// and shows the play-money balance in the HUD; the whole journey goes on through the main menu
// to a blackjack round, back to the menu and into the options; the HUD's exit button ends the
// client cleanly, leaving no server behind.
#include "ChildProcess.h"
#include "ClientWindow.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>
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

bool gone(pid_t pid)
{
    const std::string state = readFile("/proc/" + std::to_string(pid) + "/stat");
    return state.empty() || state.find(") Z") != std::string::npos;
}

// Places on the 640 x 480 screen, from the generated data set.
constexpr std::pair<int, int> kEnterForFun{320, 363};  // the login screen's entrance button
constexpr std::pair<int, int> kMenuBlackjack{113, 90};  // first entry of the list once it has slid left
constexpr std::pair<int, int> kMenuPlay{432, 396};      // the selected game's play button
constexpr std::pair<int, int> kBlackjackBox{486, 292};  // the first betting box
constexpr std::pair<int, int> kBlackjackDeal{611, 410};
constexpr std::pair<int, int> kBlackjackStand{320, 410};  // stand in the two-card toolbar
constexpr std::pair<int, int> kTableMiddle{320, 300};     // continues after a result
constexpr std::pair<int, int> kHudBack{520, 457};
constexpr std::pair<int, int> kHudOptions{552, 457};
constexpr std::pair<int, int> kOptionsFast{371, 285};  // the centred dialog's third speed button
constexpr std::pair<int, int> kOptionsOk{255, 339};
constexpr std::pair<int, int> kHudExit{625, 15};
constexpr int kFastSpeedLevel = 2;

class ClientDisplayTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display"; }

    void start(std::vector<std::pair<std::string, std::string>> environment)
    {
        std::filesystem::remove(directory_ / "LogFile.txt");
        environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
        client_.emplace((directory_ / "tabrina").string(), std::vector<std::string>{},
                        testing_support::ChildProcess::Options{std::move(environment), ""});
        // The window takes input once its first frame is up.
        ASSERT_TRUE(logShows("Start-up to the first presented frame", std::chrono::seconds(30)));
        ASSERT_TRUE(logShows("Loading login", std::chrono::seconds(1)));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(corner_ = testing_support::ClientWindow::find(client_->pid())) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(corner_.has_value());
    }

    // A click that comes while the window still settles under X is lost, so the entrance is
    // clicked until the casino opens.
    void enterForFun()
    {
        for (int tries = 0; tries < 10 && !logShows("Loading MainMenu", std::chrono::seconds(2)); ++tries)
            click(kEnterForFun, std::chrono::milliseconds(0));
        ASSERT_TRUE(logShows("Balance 5000.00", std::chrono::seconds(30))) << log();
    }

    // Clicks and gives the screen time to answer (slides, fades, the server's reply).
    void click(std::pair<int, int> at, std::chrono::milliseconds settle = std::chrono::milliseconds(1200))
    {
        ASSERT_TRUE(testing_support::ClientWindow::click(*corner_, at.first, at.second));
        std::this_thread::sleep_for(settle);
    }

    bool logShows(std::string_view line, std::chrono::seconds wait) const
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (log().find(line) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }

    std::string log() const { return readFile(directory_ / "LogFile.txt"); }

    // Ends the client with the HUD's exit button and checks that the local server went with it.
    void exitThroughTheHUD()
    {
        const std::vector<pid_t> servers = childrenOf(client_->pid());
        ASSERT_EQ(servers.size(), 1u);
        click(kHudExit, std::chrono::milliseconds(0));
        EXPECT_EQ(client_->waitForExit(std::chrono::seconds(20)), 0);
        for (int i = 0; i < 100 && !gone(servers[0]); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(gone(servers[0]));
        EXPECT_NE(log().find("Unloading login"), std::string::npos);
        // Every screen on the way was built from the generated data without a report: no picture
        // or font missing or unreadable, no key out of shape.
        EXPECT_EQ(log().find("Error: "), std::string::npos) << log();
    }

    const std::filesystem::path directory_ = CASINO_RUNTIME_DIR;
    std::optional<testing_support::ChildProcess> client_;
    std::optional<std::pair<int, int>> corner_;
};

TEST_F(ClientDisplayTest, EntersTheCasinoForFunShowsTheBalanceAndEndsWithoutLeavingTheServer)
{
    const std::filesystem::path shot = std::filesystem::path(CLIENT_TEST_OUTPUT) / "tabrina.png";
    std::filesystem::remove(shot);
    start({{"TABRINA_SCREENSHOT", shot.string()}});
    enterForFun();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(shot) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(std::filesystem::exists(shot));
    exitThroughTheHUD();
}

// Login for fun, blackjack from the menu, one round (a fixed seed deals a two-card hand that
// stands), back to the menu, the options with a faster game speed, and out. The table lets the
// player leave only once the round is over, so reaching the menu again proves the round ended.
TEST_F(ClientDisplayTest, PlaysOneBlackjackRoundThenSetsTheSpeedAndQuits)
{
    std::filesystem::remove(directory_ / "options.dat");
    start({{"KELVARY_SEED", "1"}});
    enterForFun();
    // The game list fades in and slides to the left edge before its entries take clicks.
    for (int tries = 0; tries < 10 && !logShows("Loading BlackJack", std::chrono::seconds(2)); ++tries) {
        click(kMenuBlackjack);
        click(kMenuPlay, std::chrono::milliseconds(0));
    }
    ASSERT_TRUE(logShows("Loading BlackJack", std::chrono::seconds(1))) << log();
    std::this_thread::sleep_for(std::chrono::seconds(3));

    click(kBlackjackBox);
    click(kBlackjackDeal, std::chrono::seconds(4));
    EXPECT_TRUE(logShows("Balance 4995.00", std::chrono::seconds(10))) << log();
    click(kBlackjackStand, std::chrono::seconds(4));
    click(kTableMiddle, std::chrono::seconds(2));
    click(kHudBack);
    ASSERT_TRUE(logShows("Unloading BlackJack", std::chrono::seconds(10))) << log();
    EXPECT_EQ(log().find("Unloading MainMenu"), std::string::npos) << "the menu is seen again";

    click(kHudOptions);
    click(kOptionsFast, std::chrono::milliseconds(500));
    click(kOptionsOk, std::chrono::milliseconds(500));
    exitThroughTheHUD();

    // The dialog stores its choices when the client ends.
    std::ifstream options(directory_ / "options.dat", std::ios::binary);
    std::array<char, 20> stored{};
    ASSERT_TRUE(options.read(stored.data(), stored.size())) << "options.dat holds 20 bytes";
    std::int32_t level = -1;
    std::memcpy(&level, stored.data() + 16, sizeof level);
    EXPECT_EQ(level, kFastSpeedLevel);
    options.close();
    std::filesystem::remove(directory_ / "options.dat");
}

}  // namespace
