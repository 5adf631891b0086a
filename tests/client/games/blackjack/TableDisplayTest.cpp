// The blackjack table on a real window under X against the real server: xdotool clicks place
// a bet, deal and stand, and the HUD balance and the table's labels show the settled round;
// with stacked shoes a split with a double follows. The client saves the screen of the
// betting phase, a dealt round and the settled rounds beside this test's build files, and
// measures the main thread's work per frame while the cards are dealt.
#include "ChildProcess.h"
#include "ClientWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using State = std::map<std::string, std::string>;

constexpr auto kPatience = std::chrono::seconds(60);
constexpr int kFrameBudgetMs = 40;
// Phases of the table's round, as the client writes them.
constexpr const char* kBetting = "1";
constexpr const char* kPlayerTurn = "6";
constexpr const char* kRoundOver = "9";

class TableDisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display";
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }

    void start(const std::string& shoes)
    {
        client_.emplace((std::filesystem::path(CASINO_RUNTIME_DIR) / "blackjack_table_client").string(),
                        std::vector<std::string>{},
                        testing_support::ChildProcess::Options{{{"BJ_CONTROL_DIR", directory_.string()},
                                                                {"BJ_SHOES", shoes}},
                                                               ""});
    }

    State state() const
    {
        State values;
        std::ifstream in(directory_ / "state");
        for (std::string line; std::getline(in, line);) {
            const std::size_t equals = line.find('=');
            if (equals != std::string::npos)
                values[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return values;
    }

    // The state once `reached` holds for it; fails the test after the patience runs out.
    State waitFor(const std::function<bool(const State&)>& reached) const
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        State now = state();
        while (!reached(now) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            now = state();
        }
        EXPECT_TRUE(reached(now)) << "last state: phase " << now["phase"] << ", turn " << now["turn"];
        return now;
    }

    State waitForPhase(const char* phase) const
    {
        return waitFor([phase](const State& s) { return s.count("phase") != 0 && s.at("phase") == phase; });
    }

    // The client's window, raised above any other on the display, and where it lies.
    std::pair<int, int> window() const
    {
        return testing_support::ClientWindow::find(client_->pid()).value_or(std::pair{0, 0});
    }

    // Clicks the control whose centre the client wrote under `name`, once it has come to rest
    // (a toolbar slides in).
    void click(const std::string& name, int button = 1)
    {
        const auto shown = [&name](const State& s) { return s.count(name) != 0 && s.at(name) != "none"; };
        std::string at = waitFor(shown).at(name);
        for (std::string before; at != before;) {
            before = at;
            std::this_thread::sleep_for(std::chrono::milliseconds(450));
            at = waitFor(shown).at(name);
        }
        const std::size_t comma = at.find(',');
        ASSERT_TRUE(testing_support::ClientWindow::click(window(), std::stoi(at.substr(0, comma)),
                                                         std::stoi(at.substr(comma + 1)), button));
        // Past the table's delay for a second click on an action.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }

    void screenshot(const std::string& name)
    {
        std::ofstream(directory_ / "request") << name;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(directory_ / (name + ".png")) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(std::filesystem::exists(directory_ / (name + ".png"))) << name;
    }

    void quit()
    {
        ASSERT_TRUE(testing_support::ClientWindow::click(window(), 625, 15));
        EXPECT_EQ(client_->waitForExit(std::chrono::seconds(20)), 0);
    }

    std::filesystem::path directory_ = std::filesystem::path(TABLE_TEST_OUTPUT) / "table";
    std::optional<testing_support::ChildProcess> client_;
};

std::string codes(std::initializer_list<int> cards)
{
    std::string text;
    for (const int card : cards)
        text += (text.empty() ? "" : ",") + std::to_string(card);
    return text;
}

// Hearts 0..12, spades 13..25, diamonds 26..38, clubs 39..51; ace first.
constexpr int card(int suit, int rank) { return suit * 13 + rank - 1; }

TEST_F(TableDisplayTest, PlaysAStandingRoundASplitWithADoubleAndAnInsuredRound)
{
    // Nineteen stands against seventeen; then eights split, eleven doubled to twenty, eighteen
    // stands, and the dealer's sixteen busts; then nineteen insured against an ace and a king.
    const std::string standing = codes({card(0, 10), card(0, 9), card(1, 9), card(1, 8)});
    const std::string splitting = codes({card(0, 8), card(1, 8), card(0, 6), card(0, 3), card(1, 10), card(3, 9), card(0, 10),
                                         card(1, 13)});
    const std::string insured = codes({card(0, 10), card(0, 9), card(1, 1), card(0, 13)});
    start(standing + ";" + splitting + ";" + insured);

    State now = waitForPhase(kBetting);
    EXPECT_EQ(now["balance"], "5000.00");
    click("bet0");  // the chip bar starts on $5
    now = waitFor([](const State& s) { return s.count("balance") != 0 && s.at("balance") == "4995.00"; });
    screenshot("betting");
    click("deal");
    now = waitForPhase(kPlayerTurn);
    EXPECT_EQ(now["points00"], "19");
    screenshot("dealt");
    click("stand");
    now = waitForPhase(kRoundOver);
    EXPECT_EQ(now["result00"], "Player Wins");
    EXPECT_EQ(now["dealer"], "17");
    EXPECT_EQ(now["balance"], "5005.00");
    screenshot("settled");

    click("continue");
    waitForPhase(kBetting);
    click("bet0");
    click("deal");
    now = waitFor([](const State& s) { return s.count("split") != 0 && s.at("split") != "none"; });
    click("split");
    now = waitFor([](const State& s) { return s.count("turn") != 0 && s.at("turn") == "01" && s.at("double") != "none"; });
    EXPECT_EQ(now["points01"], "11");
    click("double");
    now = waitFor([](const State& s) { return s.count("turn") != 0 && s.at("turn") == "02" && s.at("stand") != "none"; });
    EXPECT_EQ(now["points01"], "20");
    EXPECT_EQ(now["stake01"], "10.00");
    EXPECT_EQ(now["stake02"], "5.00");
    click("stand");
    now = waitForPhase(kRoundOver);
    EXPECT_EQ(now["result01"], "Player Wins");
    EXPECT_EQ(now["result02"], "Player Wins");
    EXPECT_EQ(now["balance"], "5020.00");
    screenshot("split");

    // A $25 chip from the bar, an ace up: insured, and the dealer's blackjack pays the insurance.
    click("continue");
    waitForPhase(kBetting);
    click("coin2");
    click("bet0");
    now = waitFor([](const State& s) { return s.count("balance") != 0 && s.at("balance") == "4995.00"; });
    click("deal");
    click("insure");
    now = waitForPhase(kRoundOver);
    EXPECT_EQ(now["result00"], "Player wins Insurance bet");
    EXPECT_EQ(now["dealer"], "21");
    EXPECT_EQ(now["balance"], "5020.00");
    screenshot("insured");

    // The deal's frames: the main thread's work per frame against the 40 ms budget.
    ASSERT_GT(std::stoi(now["dealFrames"]), 10);
    const double meanMs = std::stod(now["frameCpuMeanMs"]);
    std::cout << "dealing: " << now["dealFrames"] << " frames, main-thread work per frame mean " << meanMs << " ms, max "
              << now["frameCpuMaxMs"] << " ms; longest frame interval " << now["frameWallMaxMs"] << " ms\n";
    EXPECT_LT(meanMs, kFrameBudgetMs);

    // The pointer switch is kept in bjparam.dat beside the client: twice toggled, one line of 0.
    const std::filesystem::path parameters = std::filesystem::path(CASINO_RUNTIME_DIR) / "bjparam.dat";
    std::filesystem::remove(parameters);
    click("continue");
    waitForPhase(kBetting);
    click("arrows");
    click("arrows");
    std::ifstream saved(parameters);
    std::stringstream lines;
    lines << saved.rdbuf();
    EXPECT_EQ(lines.str(), "FREEZEARROWS=0\n");
    quit();
}

}  // namespace
