// The client program under X with the generated data, driven with xdotool as a player would:
// from the first screen the player enters the casino for fun, which starts the local game server
// and shows the play-money balance in the HUD; the journeys go on through the main menu to
// blackjack rounds, the questions the client asks on the way, back to the menu and into the
// options. What the window shows at each rest is compared with the reference pictures kept in
// tests/client/references.
#include "ClientSession.h"
#include "QuietCasinoServer.h"

#include "MessageTypes.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

namespace {

using testing_support::ClientSession;
using Place = ClientSession::Place;
using namespace std::chrono_literals;

// Places on the 640 x 480 screen, from the generated data set.
constexpr Place kEnterForFun{320, 363};   // the login screen's entrance button
constexpr Place kMenuBlackjack{113, 90};  // first entry of the list once it has slid left
constexpr Place kMenuRoulette{113, 259};
constexpr Place kMenuSicBo{113, 297};
constexpr Place kMenuPlay{432, 396};      // the selected game's play button
constexpr Place kBlackjackBox{486, 292};  // the first betting box
constexpr Place kBlackjackDeal{611, 410};
constexpr Place kBlackjackStand{320, 410};  // stand in the two-card toolbar
constexpr Place kTableMiddle{320, 300};     // continues after a result
constexpr Place kBlackjackSplit{455, 410};  // split in the four-button toolbar of a pair
constexpr Place kBlackjackDouble{410, 410};  // double in the three-button toolbar
constexpr Place kChip1{211, 411};           // the chip bar's $1
constexpr Place kChip5{264, 411};           // the chip bar's $5, chosen when the table opens
constexpr Place kChip25{319, 411};
constexpr Place kChip500{427, 411};         // the chip bar's largest chip
constexpr Place kHudBack{520, 457};
constexpr Place kHudOptions{552, 457};
constexpr Place kOptionsFast{371, 285};  // the centred dialog's third speed button
constexpr Place kOptionsOk{255, 339};
constexpr Place kHudExit{625, 15};
// The layout tables (the $5 chip is chosen when they open): the Gamebar's action and last-bet
// buttons, and the continue bar that takes their place after a result.
constexpr Place kLayoutAction{570, 411};
constexpr Place kLayoutLastBet{66, 411};
constexpr Place kLayoutContinue{320, 411};
// Roulette spots: red, the straight 17 and the split of 1 and 2.
constexpr Place kRouletteRed{277, 368};
constexpr Place kRoulette17{297, 269};
constexpr Place kRouletteSplitOneTwo{98, 288};
// The marker on the winning 1 blinks for as long as the result stands.
constexpr testing_support::ScreenMask kMarkerOnOne{81, 290, 34, 34};
// Sic bo spots: small, the triple of ones and any triple.
constexpr Place kSicBoSmall{55, 140};
constexpr Place kSicBoOnes{248, 113};
constexpr Place kSicBoAnyTriple{322, 130};
// The centred message box: its one button, or the two of a question.
constexpr Place kBoxOk{320, 299};
constexpr Place kBoxYes{259, 299};
constexpr Place kBoxNo{381, 299};
constexpr Place kBoxRetry{259, 299};
constexpr Place kBoxCancel{381, 299};
// Real play: the mode selection's button and the credentials form.
constexpr Place kModeReal{320, 187};
constexpr Place kUserName{378, 175};
constexpr Place kPassword{378, 217};
constexpr Place kLoginOk{441, 307};
constexpr int kFastSpeedLevel = 2;

// An installation that also plays for real, at a casino on this machine's loopback port. Plain
// text is allowed here only because the casino is a test double on the same machine.
std::vector<std::string> realPlayAt(int port)
{
    return {"CASINO.ID=1", "MAIN.MMS.REAL.host=127.0.0.1", "MAIN.MMS.REAL.port=" + std::to_string(port),
            "MAIN.MMS.REAL.SSL=false", "MAIN.MMS.REAL.ALLOWPLAINTEXT=true", "MAIN.MMS.SERVERTIMEOUT=3000"};
}

// A loopback port that nobody listens on: bound for a moment by a server that is gone again.
int closedPort()
{
    const testing_support::QuietCasinoServer gone;
    return gone.port();
}

// Where the pointer rests while a screen is grabbed: over no control, so no tip and no lit button.
constexpr Place kRestingPointer{630, 240};
// The turn pointer over the first box's hand bobs for as long as the player may act.
constexpr testing_support::ScreenMask kFirstHandsTurnPointer{393, 151, 28, 34};

class ClientDisplayTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display"; }

    void start(ClientSession::Options options = {})
    {
        session_.emplace(options);
        // The blackjack table's bet pointers stand still, so that its screens come to rest.
        std::ofstream(session_->directory() / "bjparam.dat") << "FREEZEARROWS=1\n";
        ASSERT_TRUE(session_->start()) << session_->log();
        ASSERT_TRUE(session_->logShows("Loading login", 1s));
    }

    // A click that comes while the window still settles under X is lost, so the entrance is
    // clicked until the casino opens.
    void enterForFun()
    {
        for (int tries = 0; tries < 10 && !session_->logShows("Loading MainMenu", 2s); ++tries)
            session_->click(kEnterForFun, 0ms);
        ASSERT_TRUE(session_->logShows("Balance 5000.00", 30s)) << session_->log();
    }

    // The game list fades in and slides to the left edge before its entries take clicks.
    void openGame(Place entry, const std::string& module, const std::string& menuScreen = {})
    {
        const std::string loading = "Loading " + module;
        for (int tries = 0; tries < 10 && !session_->logShows(loading, 2s); ++tries) {
            session_->click(entry);
            if (tries == 0 && !menuScreen.empty())
                expectScreen(menuScreen);
            session_->click(kMenuPlay, 0ms);
        }
        ASSERT_TRUE(session_->logShows(loading, 1s)) << session_->log();
        std::this_thread::sleep_for(3s);
    }
    void openBlackjack() { openGame(kMenuBlackjack, "BlackJack", "menu-blackjack"); }

    // A $5 bet on the first box, dealt.
    void betAndDeal()
    {
        session_->click(kBlackjackBox);
        session_->click(kBlackjackDeal, 4s);
        ASSERT_TRUE(session_->logShows("Balance 4995.00", 10s)) << session_->log();
    }

    enum class Pointer { Parked, Kept };

    // The screen at rest against its reference picture.
    void expectScreen(const std::string& name, Pointer pointer = Pointer::Parked,
                      const std::vector<testing_support::ScreenMask>& moving = {})
    {
        if (pointer == Pointer::Parked)
            session_->moveTo(kRestingPointer);
        const std::optional<zvt::platform::PngImage> shown = session_->screen(moving);
        ASSERT_TRUE(shown.has_value()) << "no screen to grab";
        EXPECT_EQ(references_.check(*shown, name, moving), "");
    }

    // Ends the client with the HUD's exit button and checks that the local server went with it.
    void exitThroughTheHUD()
    {
        const std::vector<pid_t> servers = session_->running("kelvary");
        ASSERT_EQ(servers.size(), 1u);
        session_->click(kHudExit, 0ms);
        expectCleanEnd(servers[0]);
    }

    void expectCleanEnd(pid_t server)
    {
        // Leak detection is on: a leak at the end makes the exit code non-zero.
        EXPECT_EQ(session_->waitForExit(20s), 0) << session_->errorOutput();
        for (int i = 0; i < 100 && !ClientSession::gone(server); ++i)
            std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(ClientSession::gone(server));
        EXPECT_NE(session_->log().find("Unloading login"), std::string::npos);
        // Every screen on the way was built from the generated data without a report: no picture
        // or font missing or unreadable, no key out of shape.
        EXPECT_EQ(session_->log().find("Error: "), std::string::npos) << session_->log();
    }

    std::string log() const { return session_->log(); }

    std::optional<ClientSession> session_;
    const testing_support::ReferencePicture references_{REFERENCE_PICTURES_DIR, CLIENT_TEST_OUTPUT};
};

TEST_F(ClientDisplayTest, EntersTheCasinoForFunShowsTheBalanceAndEndsWithoutLeavingTheServer)
{
    start();
    expectScreen("login");
    enterForFun();
    exitThroughTheHUD();
}

// Login for fun, blackjack from the menu, one round (a fixed seed deals a two-card hand that
// stands), back to the menu, the options with a faster game speed, and out. The table lets the
// player leave only once the round is over, so reaching the menu again proves the round ended.
TEST_F(ClientDisplayTest, PlaysOneBlackjackRoundThenSetsTheSpeedAndQuits)
{
    start({.environment = {{"KELVARY_SEED", "1"}}, .casinoIni = {}});
    enterForFun();
    openBlackjack();

    session_->click(kBlackjackBox);
    expectScreen("blackjack-betting");
    session_->click(kBlackjackDeal, 4s);
    EXPECT_TRUE(session_->logShows("Balance 4995.00", 10s)) << log();
    expectScreen("blackjack-dealt", Pointer::Parked, {kFirstHandsTurnPointer});
    session_->click(kBlackjackStand, 4s);
    expectScreen("blackjack-settled");
    session_->click(kTableMiddle, 2s);
    session_->click(kHudBack);
    ASSERT_TRUE(session_->logShows("Unloading BlackJack", 10s)) << log();
    EXPECT_EQ(log().find("Unloading MainMenu"), std::string::npos) << "the menu is seen again";
    expectScreen("menu-again");

    // Away before the button's tip is due, so that it does not float over the dialog.
    session_->click(kHudOptions, 300ms);
    expectScreen("options");
    session_->click(kOptionsFast, 500ms);
    session_->click(kOptionsOk, 500ms);
    exitThroughTheHUD();

    // The dialog stores its choices when the client ends.
    std::ifstream options(session_->directory() / "options.dat", std::ios::binary);
    std::array<char, 20> stored{};
    ASSERT_TRUE(options.read(stored.data(), stored.size())) << "options.dat holds 20 bytes";
    std::int32_t level = -1;
    std::memcpy(&level, stored.data() + 16, sizeof level);
    EXPECT_EQ(level, kFastSpeedLevel);
}

// A stake of mixed chips split into two hands (a fixed seed deals a pair of eights that both
// win), then a doubled hand that wins: both hands' results readable side by side, the doubled
// stake shown, the payouts on the HUD, and no error line for the mixed stacks.
TEST_F(ClientDisplayTest, SplitsAMixedStakeAndDoublesAHand)
{
    start({.environment = {{"KELVARY_SEED", "5943"}}, .casinoIni = {}});
    enterForFun();
    openBlackjack();

    for (const Place& chip : {kChip1, kChip5, kChip25}) {
        session_->click(chip, 600ms);
        session_->click(kBlackjackBox, 600ms);
    }
    session_->click(kBlackjackDeal, 4s);
    EXPECT_TRUE(session_->logShows("Balance 4969.00", 10s)) << log();
    session_->click(kBlackjackSplit, 4s);
    EXPECT_TRUE(session_->logShows("Balance 4938.00", 10s)) << log();
    session_->click(kBlackjackStand, 3s);
    session_->click(kBlackjackStand, 5s);
    EXPECT_TRUE(session_->logShows("Balance 5062.00", 10s)) << log();
    expectScreen("blackjack-split-settled");

    session_->click(kTableMiddle, 2s);
    session_->click(kChip5, 600ms);
    session_->click(kBlackjackBox);
    session_->click(kBlackjackDeal, 4s);
    session_->click(kBlackjackDouble, 6s);
    EXPECT_TRUE(session_->logShows("Balance 5072.00", 10s)) << log();
    expectScreen("blackjack-double-settled");
    exitThroughTheHUD();
}

// Roulette from the menu: $5 on red, on 17 and on the split of 1 and 2; a seed brings the ball
// to 1, so red pays even money, the split 17 to 1 and 17 loses. The wheel and the close-up come
// to rest on 1, the marker and the history show it, and continuing pays the balance and offers
// the last bet again.
TEST_F(ClientDisplayTest, SpinsTheWheelToOneAndPaysRedAndTheSplit)
{
    start({.environment = {{"KELVARY_SEED", "180501631748"}}, .casinoIni = {}});
    enterForFun();
    openGame(kMenuRoulette, "Roulette");
    expectScreen("roulette-open");
    for (const Place& spot : {kRouletteRed, kRoulette17, kRouletteSplitOneTwo})
        session_->click(spot, 600ms);
    EXPECT_TRUE(session_->logShows("Balance 4985.00", 5s)) << log();
    expectScreen("roulette-betting");
    session_->click(kLayoutAction, 9s);
    expectScreen("roulette-settled", Pointer::Parked, {kMarkerOnOne});
    session_->click(kLayoutContinue, 2s);
    EXPECT_TRUE(session_->logShows("Balance 5085.00", 10s)) << log();
    expectScreen("roulette-next-round");
    session_->click(kLayoutLastBet);
    EXPECT_TRUE(session_->logShows("Balance 5070.00", 5s)) << log();
    exitThroughTheHUD();
}

// Sic bo from the menu: $5 on small, on the triple of ones and on any triple; a seed throws
// three ones, so small loses (a triple's total of 3 is below its range), the triple pays 180 to
// 1 and any triple 30 to 1. The close-up shows the dice, the HUD the win, and continuing pays
// the balance and offers the last bet again.
TEST_F(ClientDisplayTest, ShakesThreeOnesAtSicBoAndIsPaidForTheTriples)
{
    start({.environment = {{"KELVARY_SEED", "2654435761"}}, .casinoIni = {}});
    enterForFun();
    openGame(kMenuSicBo, "Sicbo");
    expectScreen("sicbo-open");
    for (const Place& spot : {kSicBoSmall, kSicBoOnes, kSicBoAnyTriple})
        session_->click(spot, 600ms);
    EXPECT_TRUE(session_->logShows("Balance 4985.00", 5s)) << log();
    expectScreen("sicbo-betting");
    session_->click(kLayoutAction, 6s);
    expectScreen("sicbo-thrown");
    session_->click(kLayoutContinue, 2s);
    EXPECT_TRUE(session_->logShows("Balance 6045.00", 10s)) << log();
    expectScreen("sicbo-next-round");
    session_->click(kLayoutLastBet);
    EXPECT_TRUE(session_->logShows("Balance 6030.00", 5s)) << log();
    exitThroughTheHUD();
}

// Every question the client asks during a round, answered as a player would: leaving is
// refused with a reason, quitting is asked first (No keeps the round, Yes ends the client), and
// the third bet beyond the table's maximum says why it is refused.
TEST_F(ClientDisplayTest, ExplainsEveryRefusalDuringARound)
{
    start({.environment = {{"KELVARY_SEED", "1"}}, .casinoIni = {}});
    enterForFun();
    openBlackjack();

    // The largest chip on a box is beyond the $200 maximum: refused twice in silence, the third
    // time with the reason.
    session_->click(kChip500);
    for (int refusal = 0; refusal < 3; ++refusal)
        session_->click(kBlackjackBox, 600ms);
    expectScreen("box-max-bet");
    session_->click(kBoxOk);
    EXPECT_TRUE(session_->logShows("Balance 5000.00", 1s));
    session_->click(kChip5);

    betAndDeal();
    session_->click(kHudBack);
    expectScreen("box-finish-game");
    session_->click(kBoxOk);
    EXPECT_EQ(log().find("Unloading BlackJack"), std::string::npos);

    session_->click(kHudExit);
    expectScreen("box-verify-quit");
    session_->click(kBoxNo);
    // The round goes on: the hand stands and is settled.
    session_->click(kBlackjackStand, 4s);
    expectScreen("blackjack-settled");

    const std::vector<pid_t> servers = session_->running("kelvary");
    ASSERT_EQ(servers.size(), 1u);
    session_->click(kTableMiddle, 2s);
    betAndDeal();
    session_->click(kHudExit);
    session_->click(kBoxYes, 0ms);
    expectCleanEnd(servers[0]);
}

// The local server dies in the middle of a round: the next request finds it gone, the player
// is told, and the client starts again at the login; the lost session's log is kept.
TEST_F(ClientDisplayTest, ALostServerIsExplainedAndTheClientRestartsKeepingItsLog)
{
    start({.environment = {{"KELVARY_SEED", "1"}}, .casinoIni = {}});
    enterForFun();
    openBlackjack();
    betAndDeal();
    const std::vector<pid_t> servers = session_->running("kelvary");
    ASSERT_EQ(servers.size(), 1u);
    ::kill(servers[0], SIGKILL);
    std::this_thread::sleep_for(500ms);

    session_->click(kBlackjackStand);
    expectScreen("box-disconnected");
    session_->click(kBoxOk, 0ms);
    EXPECT_EQ(session_->waitForExit(20s), 0);
    ASSERT_TRUE(session_->followRestart());
    EXPECT_TRUE(session_->logShows("Loading login", 10s));
    const std::string lost = session_->previousLog();
    EXPECT_NE(lost.find("Balance 4995.00"), std::string::npos) << lost;
    EXPECT_NE(lost.find("Error on send() to server."), std::string::npos) << lost;
    expectScreen("login");
}

// Real play against a casino that cannot be reached: the player is told and finds the mode
// selection again.
TEST_F(ClientDisplayTest, ARefusedConnectionIsExplained)
{
    start({.environment = {}, .casinoIni = realPlayAt(closedPort())});
    session_->click(kEnterForFun);
    session_->click(kModeReal, 3s);
    expectScreen("box-connect-failed");
    session_->click(kBoxOk);
    expectScreen("login-mode-selection");
    EXPECT_EQ(session_->running("kelvary").size(), 0u);
}

// Real play against a casino that stops answering after the login: the client asks whether to
// go on waiting; Retry waits another period and asks again, Cancel stops the watch.
TEST_F(ClientDisplayTest, ASilentServerOffersRetryAndCancel)
{
    const testing_support::QuietCasinoServer casino;
    start({.environment = {}, .casinoIni = realPlayAt(casino.port())});
    session_->click(kEnterForFun);
    session_->click(kModeReal, 3s);
    session_->click(kUserName, 300ms);
    session_->type("player");
    session_->click(kPassword, 300ms);
    session_->type("secret");
    session_->click(kLoginOk, 4s);
    expectScreen("box-server-timeout");
    session_->click(kBoxRetry, 4s);
    expectScreen("box-server-timeout");
    session_->click(kBoxCancel, 1s);
    const std::vector<std::int32_t> sent = casino.received();
    EXPECT_NE(std::find(sent.begin(), sent.end(), mms::VEXO_Login), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), mms::VEXO_GameList), sent.end());
    EXPECT_TRUE(session_->logShows("Loading MainMenu", 1s)) << log();
}

// A bet box's tip appears a second after the pointer comes to rest on it.
TEST_F(ClientDisplayTest, HoveringABetBoxShowsItsTooltip)
{
    start();
    enterForFun();
    openBlackjack();
    session_->moveTo({kBlackjackBox.first - 5, kBlackjackBox.second});
    session_->moveTo(kBlackjackBox);
    std::this_thread::sleep_for(1500ms);
    expectScreen("tooltip-bet-box", Pointer::Kept);
}

}  // namespace
