// The HUDs over the generated data set, on the headless back end, fed by the local game
// server and by a scripted stand-in for the messages the local server never sends.
#include "NetFixture.h"

#include "base/ExitHandler.h"
#include "base/TimerService.h"
#include "gui/FontManager.h"
#include "gui/Frame.h"
#include "gui/UnicodeText.h"
#include "hud/HUDManager.h"
#include "hud/TableGameHUD.h"
#include "platform/HeadlessBackEnd.h"

#include "MessageTypes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The frame needs an exit handler; this one does nothing, so a request to exit cannot end the test
// run.
class IgnoredExit : public zvt::ExitHandler {
public:
    void exitOrderly() override {}
};

// Narrows each UTF-16 unit to one char, which is exact for ASCII, the only text compared here.
std::string utf8(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// Builds the whole client around a headless window: manager, timers, fonts, frame and HUDs. The
// recording host stands in for the user, so message boxes end up in host.boxes instead of on a
// screen.
class HUDManagerTest : public ::testing::Test {
protected:
    // The program given here plays the server once connect() is called; the scripted tests pass a
    // shell script instead of the default.
    explicit HUDManagerTest(std::string program = std::string(CASINO_RUNTIME_DIR) + "/kelvary")
        : previous(std::filesystem::current_path()), timers(clock), manager(host, timers, std::move(program))
    {
        // Relative paths resolve in the runtime directory from here on, so this comes before any
        // loading. The old directory was saved in the initialiser list and is restored by the
        // destructor.
        std::filesystem::current_path(CASINO_RUNTIME_DIR);
        zvt::ConfigManager::load("main");
        zvt::ConfigManager::load("zvt");
        zvt::FontManager::initialize();
        frame = zvt::Frame::create(backEnd, exits);
        // The HUDs hang under the frame's root, so the frame has to exist first. The callback
        // sends their message boxes to the recording host.
        huds = std::make_unique<zvt::HUDManager>(manager, frame->root(), [this](std::int32_t kind, std::string_view text) {
            return host.runMessageBox(kind, text);
        });
    }
    // Disconnects first, so that no more messages arrive for the HUDs. They go before the frame
    // whose root they were given, and fonts and configuration are dropped only when nothing drawn
    // is left.
    ~HUDManagerTest() override
    {
        manager.disconnect();
        huds.reset();
        frame.reset();
        zvt::FontManager::shutdown();
        zvt::ConfigManager::unload("main");
        zvt::ConfigManager::unload("zvt");
        std::filesystem::current_path(previous);
    }

    std::string balanceShown(zvt::HUDKind kind) const { return utf8(huds->hud(kind).balanceText()); }
    // Casting to a reference throws if the HUD of this kind has another type, so a wrong set-up
    // ends the test instead of reading a foreign object.
    const zvt::TableGameHUD& tableHUD() const
    {
        return dynamic_cast<const zvt::TableGameHUD&>(huds->hud(zvt::HUDKind::TableGame));
    }
    std::vector<std::string> consoleLines() const
    {
        std::vector<std::string> lines;
        for (const std::u16string& line : tableHUD().console().lines())
            lines.push_back(utf8(line));
        return lines;
    }
    // Pressed and released in its middle, as the mouse does it.
    void click(const zvt::Component& control)
    {
        // The control's position is passed on unchanged as the window position. A control at x 100
        // with width 30 is hit at 115, for the press and the release alike.
        zvt::platform::WindowMessage message;
        message.x = control.getX() + control.getWidth() / 2;
        message.y = control.getY() + control.getHeight() / 2;
        message.button = zvt::platform::MouseButton::Left;
        for (const auto kind : {zvt::platform::MessageKind::ButtonDown, zvt::platform::MessageKind::ButtonUp}) {
            message.kind = kind;
            frame->handleMessage(message);
        }
    }
    // Connects, asks the bank for the balance and pumps until the answer has reached the table
    // HUD. A failed ASSERT in here leaves only this helper, not the test that called it.
    void connectWithBalance()
    {
        ASSERT_TRUE(manager.connect("FUN"));
        mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_ACK);
        request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
        manager.send(request, zvt::ExpectReply::Yes);
        ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return balanceShown(zvt::HUDKind::TableGame) == "5000.00"; }));
    }

    std::filesystem::path previous;
    // Members are initialised in declaration order: the clock must precede the timers that use it,
    // and host and timers must precede the manager, which is handed both.
    zvt::platform::ManualClock clock;
    zvt::TimerService timers;
    nettest::RecordingHost host;
    zvt::MMSManager manager;
    zvt::platform::HeadlessBackEnd backEnd;
    IgnoredExit exits;
    std::unique_ptr<zvt::Frame> frame;
    std::unique_ptr<zvt::HUDManager> huds;
    // Stays empty unless a test creates a RecordingListener that writes into it.
    std::vector<nettest::Received> log;
};

TEST_F(HUDManagerTest, TheNullHUDIsCurrentAtStartAndEachOwnerPushesAndPopsItsOwn)
{
    EXPECT_EQ(&huds->currentHUD(), &huds->hud(zvt::HUDKind::Null));
    EXPECT_TRUE(huds->hud(zvt::HUDKind::Null).isActive());
    // Only the addresses count: they identify the owner of a pushed HUD. Both values are 0, yet
    // these are two different owners.
    const int menu = 0;
    const int slots = 0;
    huds->select(zvt::HUDKind::TableGame, &menu);
    huds->select(zvt::HUDKind::MachineGame, &slots);
    EXPECT_EQ(&huds->currentHUD(), &huds->hud(zvt::HUDKind::MachineGame));
    EXPECT_FALSE(huds->hud(zvt::HUDKind::TableGame).isActive());
    // Releasing the upper owner uncovers the HUD selected before it and makes that one active
    // again.
    huds->release(&slots);
    EXPECT_EQ(&huds->currentHUD(), &huds->hud(zvt::HUDKind::TableGame));
    EXPECT_TRUE(huds->hud(zvt::HUDKind::TableGame).isActive());
    EXPECT_FALSE(huds->hud(zvt::HUDKind::MachineGame).isActive());
    huds->release(&menu);
    EXPECT_EQ(&huds->currentHUD(), &huds->hud(zvt::HUDKind::Null));
}

TEST_F(HUDManagerTest, TheLocalServersBalanceShowsOnEveryHUDAndABetBeyondItAsksFirst)
{
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_ACK);
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    manager.send(request, zvt::ExpectReply::Yes);
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return balanceShown(zvt::HUDKind::TableGame) == "5000.00"; }));
    // The answer reaches HUDs that were never selected, so switching to one later shows the right
    // amount at once.
    EXPECT_EQ(balanceShown(zvt::HUDKind::MachineGame), "5000.00");

    ASSERT_TRUE(huds->setTotalBet(2500, 0));
    EXPECT_EQ(balanceShown(zvt::HUDKind::TableGame), "4975.00");
    // 600000 is more than the 500000 in the bank: the bet is refused and one message box appears.
    EXPECT_FALSE(huds->setTotalBet(600000, 0));
    ASSERT_EQ(host.boxes.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the beginning of the text
    // and leaves the rest open.
    EXPECT_EQ(host.boxes[0].text.rfind("You don't have enough money", 0), 0u);
}

TEST_F(HUDManagerTest, TheConsoleShowsTheCurrentHUDsMessagesAndKeepsTheRunningTotalBetOnOneLine)
{
    connectWithBalance();
    const int menu = 0;
    const int slots = 0;
    huds->select(zvt::HUDKind::TableGame, &menu);
    huds->showMessage("Welcome to the table");
    ASSERT_TRUE(huds->setTotalBet(500, 0));
    ASSERT_TRUE(huds->setTotalBet(550, 0));
    ASSERT_TRUE(huds->setTotalBet(650, 0));
    // The 5.50 is gone because 6.50 took over its line, while the whole amount of $5 keeps its
    // own. Whole dollars are written without cents.
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{"Welcome to the table", "Total bet: $5", "Total bet: $6.50"}));
    ASSERT_TRUE(huds->setTotalBet(700, 0));
    ASSERT_TRUE(huds->setTotalBet(0, 0));
    ASSERT_TRUE(huds->setTotalBet(0, 0));
    ASSERT_TRUE(huds->setTotalBet(900, 0, zvt::ShowTotal::No));
    // $7 started a new line after the amount with cents and was then replaced by $0; the second 0
    // adds nothing. With ShowTotal::No the bet becomes 900 without a line being written.
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{"Welcome to the table", "Total bet: $5", "Total bet: $6.50",
                                                        "Total bet: $0"}));
    EXPECT_EQ(huds->currentBet(), 900);

    // With another HUD on top, a message must not reach the table console, so its line count stays
    // at 4.
    huds->select(zvt::HUDKind::MachineGame, &slots);
    huds->showMessage("not for the table console");
    EXPECT_EQ(consoleLines().size(), 4u);
    huds->release(&slots);
    huds->showMessage(std::string(zvt::HUDManager::kMaxMessageBytes + 100, 'x'));
    std::size_t shown = 0;
    // The long message wraps over several lines, so their lengths are added up, starting behind
    // the four lines already there. The sum shows that it was cut to 2048 characters.
    for (std::size_t line = 4; line < consoleLines().size(); ++line)
        shown += consoleLines()[line].size();
    EXPECT_EQ(shown, 2048u);
}

TEST_F(HUDManagerTest, NumberedMessagesReplaceTheirLinesOnlyWhenNothingCameBetween)
{
    const int a = 0;
    const int b = 0;
    // One call of showNumberedMessage: the owner and number together decide whether the message
    // may take the place of the one before it.
    struct Message {
        const void* owner;
        std::int32_t number;
        const char* text;
    };
    struct Case {
        std::vector<Message> messages;
        std::vector<std::string> lines;
    };
    // In order: same owner and number replace; another owner's message in between prevents it; so
    // does a different number; number 0 never replaces, with or without an owner. In the last two
    // cases a bar or newline breaks the line, a replacement removes every line of the old message,
    // and a break at the very end adds no empty line.
    const std::vector<Case> cases{
        {{{&a, 1, "one"}, {&a, 1, "two"}}, {"two"}},
        {{{&a, 1, "one"}, {&b, 1, "x"}, {&a, 1, "two"}}, {"one", "x", "two"}},
        {{{&a, 1, "one"}, {&a, 2, "two"}}, {"one", "two"}},
        {{{&a, 0, "one"}, {&a, 0, "two"}}, {"one", "two"}},
        {{{nullptr, 0, "one"}, {nullptr, 0, "two"}}, {"one", "two"}},
        {{{&a, 1, "first|second"}, {&a, 1, "third"}}, {"third"}},
        {{{&a, 1, "______________________ Roulette \n"}, {&a, 1, "______________________ Lobby |"}},
         {"______________________ Lobby "}},
    };
    huds->select(zvt::HUDKind::TableGame, &a);
    for (const Case& c : cases) {
        // Every case starts with an empty console; otherwise its expected lines would include
        // those of the case before.
        huds->clearMessages();
        for (const Message& message : c.messages)
            huds->showNumberedMessage(message.owner, message.number, message.text);
        EXPECT_EQ(consoleLines(), c.lines) << c.messages.front().text;
    }
}

TEST_F(HUDManagerTest, AFullConsoleScrollsToItsNewestLineAndTheBarFollows)
{
    const int menu = 0;
    huds->select(zvt::HUDKind::TableGame, &menu);
    const std::int32_t visible = tableHUD().console().visibleLines();
    ASSERT_GE(visible, 2);
    // Each text is short enough for one line, so the console holds five lines more than it can
    // show. The first visible one is then index 5, which is also the scroll bar's maximum and its
    // value.
    for (int line = 0; line < visible + 5; ++line)
        huds->showMessage("line " + std::to_string(line));
    EXPECT_EQ(tableHUD().console().firstShownLine(), 5);
    EXPECT_EQ(tableHUD().consoleScrollbar().getMaximum(), 5);
    EXPECT_EQ(tableHUD().consoleScrollbar().getValue(), 5);
    huds->clearMessages();
    EXPECT_TRUE(consoleLines().empty());
    // Clearing also takes the scroll position back; a leftover 5 would point past the end of an
    // empty console.
    EXPECT_EQ(tableHUD().console().firstShownLine(), 0);
}

TEST_F(HUDManagerTest, TheTableHUDsColumnsAndConsoleFollowTheStatWindowAndSitInTheStrip)
{
    std::int32_t leftX = 0;
    std::int32_t rightX = 0;
    // The expected positions are computed from the configured window edges rather than written as
    // numbers, so they stay right when the data set moves the stat window.
    ASSERT_TRUE(zvt::ConfigManager::getInt("zvt.huds.tableGameHUD", "TableGameHUD.statWindowLeftX", leftX));
    ASSERT_TRUE(zvt::ConfigManager::getInt("zvt.huds.tableGameHUD", "TableGameHUD.statWindowRightX", rightX));
    const zvt::TableGameHUD& hud = tableHUD();
    const std::int32_t width = hud.balanceLabel().getWidth();
    for (const zvt::Label* label : {&hud.balanceName(), &hud.roundNumberName(), &hud.roundNumberLabel()})
        EXPECT_EQ(label->getWidth(), width);
    EXPECT_EQ(hud.balanceName().getX(), leftX);
    EXPECT_EQ(hud.balanceLabel().getX(), leftX);
    EXPECT_EQ(hud.roundNumberName().getX(), rightX - width);
    EXPECT_EQ(hud.roundNumberLabel().getX(), rightX - width);
    // The console begins where the left column ends, and the scroll bar closes the gap between the
    // console and the right column, so the pieces meet without overlap.
    EXPECT_EQ(hud.console().getX(), leftX + width);
    EXPECT_EQ(hud.consoleScrollbar().getX(), hud.console().getX() + hud.console().getWidth());
    EXPECT_EQ(hud.consoleScrollbar().getX() + hud.consoleScrollbar().getWidth(), rightX - width);
    const std::array<const zvt::Component*, 3> strip{&hud.console(), &hud.balanceLabel(), &hud.roundNumberLabel()};
    for (const zvt::Component* control : strip) {
        // The strip is the lowest 44 rows of a screen 480 high, from 436 to 480.
        EXPECT_GE(control->getY(), 480 - 44);
        EXPECT_LE(control->getY() + control->getHeight(), 480);
    }
}

TEST_F(HUDManagerTest, ControlsAtXZeroAreLaidOutAndConfiguredOnesStay)
{
    // Sets only some positions. A control without an x is placed by the HUD, while roundidName
    // brings its own x of 300 and has to keep it.
    nettest::loadConfiguration("hudtest.table.HUD.balance.Component.width=90\n"
                               "hudtest.table.HUD.balance.Component.height=20\n"
                               "hudtest.table.HUD.roundid.Component.width=70\n"
                               "hudtest.table.HUD.roundid.Component.height=20\n"
                               "hudtest.table.TableGameHUD.balanceName.Component.width=60\n"
                               "hudtest.table.TableGameHUD.balanceName.Component.height=12\n"
                               "hudtest.table.TableGameHUD.roundidName.Component.x=300\n"
                               "hudtest.table.TableGameHUD.roundidName.Component.width=100\n"
                               "hudtest.table.TableGameHUD.roundidName.Component.height=12\n"
                               "hudtest.table.TableGameHUD.console.Component.y=440\n"
                               "hudtest.table.TableGameHUD.console.Component.height=36\n"
                               "hudtest.table.TableGameHUD.consoleScrollbar.Component.width=12\n"
                               "hudtest.table.TableGameHUD.consoleScrollbar.Component.height=36\n"
                               "hudtest.table.TableGameHUD.statWindowLeftX=10\n"
                               "hudtest.table.TableGameHUD.statWindowRightX=600\n");
    // Built directly, without the manager, so that it reads the keys under hudtest.table; its
    // commands go nowhere.
    const zvt::TableGameHUD hud("hudtest.table", [](zvt::HUDCommand) {});
    // Both columns take the widest of the four labels, 90, 70, 60 and 100, so the balance pair
    // becomes 100 wide and starts at the left edge, 10.
    EXPECT_EQ((std::array{hud.balanceLabel().getX(), hud.balanceLabel().getWidth(), hud.balanceName().getX(),
                          hud.balanceName().getWidth()}),
              (std::array{10, 100, 10, 100}));
    // The unplaced label ends at the right edge: 600 - 100 = 500. Its name label stays at the
    // configured 300.
    EXPECT_EQ((std::array{hud.roundNumberLabel().getX(), hud.roundNumberName().getX()}), (std::array{500, 300}));
    // The console starts at 10 + 100 and gets what the right column and the 12 pixels of the
    // scroll bar leave over: 378.
    EXPECT_EQ((std::array{hud.console().getX(), hud.console().getWidth()}), (std::array{110, 600 - 100 - 110 - 12}));
    // 110 + 378 = 488, and the y of 440 is taken over from the console, since the scroll bar has
    // none configured.
    EXPECT_EQ((std::array{hud.consoleScrollbar().getX(), hud.consoleScrollbar().getY()}), (std::array{488, 440}));
    // The configuration is shared by all tests in the process, so the extra keys are removed
    // again.
    zvt::ConfigManager::unload("hudtest");
}

TEST_F(HUDManagerTest, BackIsRefusedWhileARoundIsInProgressAndTheButtonsReachTheirActions)
{
    const int menu = 0;
    huds->select(zvt::HUDKind::TableGame, &menu);
    bool roundInProgress = true;
    int backs = 0;
    int options = 0;
    // The action's result says whether leaving is allowed. It captures the flag by reference, so
    // changing the flag below changes the answer without setting the action again.
    huds->setBackAction([&] {
        ++backs;
        return !roundInProgress;
    });
    huds->setOptionsAction([&] { ++options; });
    const zvt::HUD& hud = huds->currentHUD();
    click(hud.backButton());
    ASSERT_EQ(backs, 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Please finish your game before exiting.");
    roundInProgress = false;
    click(hud.backButton());
    EXPECT_EQ(backs, 2);
    // Still the one box from the first click: an accepted Back shows no message.
    EXPECT_EQ(host.boxes.size(), 1u);
    click(hud.optionsButton());
    EXPECT_EQ(options, 1);

    // The result is the state before the call: true on the first call, false on the second. The
    // switch covers the HUDs that are not current as well.
    EXPECT_TRUE(huds->enableCashier(false));
    EXPECT_FALSE(huds->hud(zvt::HUDKind::MachineGame).isCashierEnabled());
    EXPECT_FALSE(huds->enableCashier(true));
    EXPECT_TRUE(hud.isCashierEnabled());
}

// Replaces the server with a shell script that plays back prepared frames. A test must call
// writeScript before it connects, because the base class receives only the path.
class ScriptedHUDTest : public HUDManagerTest {
protected:
    ScriptedHUDTest() : HUDManagerTest(scriptPath()) {}
    // Runs before the base destructor disconnects. A script that is still running keeps its open
    // file, so deleting the name does not disturb it.
    ~ScriptedHUDTest() override { std::filesystem::remove(scriptPath()); }
    // Static because it is called before the base class exists. The process id keeps test
    // processes running side by side apart, and each call within one process gives the same path.
    static std::string scriptPath()
    {
        return (std::filesystem::temp_directory_path() / ("hud_script_" + std::to_string(::getpid()) + ".sh")).string();
    }
    // The first frames, then after one 16-byte frame from the client the second ones; the
    // script ends when the client's log-out (16 bytes) arrives.
    static void writeScript(const std::vector<mms::Bytes>& first, const std::vector<mms::Bytes>& second)
    {
        std::ofstream script(scriptPath());
        // Nothing is sent until the client's first byte has arrived.
        script << "#!/bin/sh\nhead -c 1 >/dev/null\n";
        printFrames(script, first);
        script << "head -c 16 >/dev/null\n";
        printFrames(script, second);
        script << "head -c 16 >/dev/null\n";
        // Flushes the text to the file before it is made executable and started.
        script.close();
        ::chmod(scriptPath().c_str(), 0700);
    }
    // Writes all frames as one printf of octal escapes, so that zero bytes survive the shell. A
    // byte of 16 becomes \20; the next escape or the closing quote ends it, so short escapes
    // cannot run into each other. The cast to int makes the stream print a number instead of a
    // character.
    static void printFrames(std::ostream& script, const std::vector<mms::Bytes>& frames)
    {
        script << "printf '";
        for (const mms::Bytes& frame : frames) {
            for (const std::uint8_t byte : frame)
                script << '\\' << std::oct << static_cast<int>(byte) << std::dec;
        }
        script << "'\n";
    }
};

// A bank answer with the status as given; the HUDs show the sum of winnings and deposit.
mms::Bytes bank(std::int32_t status, std::int32_t winnings, std::int32_t deposit)
{
    mms::MMSOutgoingMessage message(mms::VEXO_Bank, status);
    message.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(winnings).writeInt(deposit).writeInt(1);
    return message.toFrame();
}

// A null text leaves the message without any part, which is the case that must fall back to a
// general error text.
mms::Bytes notice(std::int32_t type, const char* text)
{
    mms::MMSOutgoingMessage message(type, mms::STATUS_REQUEST);
    if (text != nullptr)
        message.writeString(text);
    return message.toFrame();
}

TEST_F(ScriptedHUDTest, BankRefusalsAndBadPacketsChangeNothingNoticesShowAndALogoutShowsZeros)
{
    // Types 9 and 10 serve as end marks: once the listener has logged one, every frame sent before
    // it has been handled.
    writeScript({bank(mms::STATUS_ACK, 100, 200), bank(mms::STATUS_NAK, 9999, 9999),
                 mms::MMSOutgoingMessage(mms::VEXO_Bank, mms::STATUS_ACK).toFrame(),
                 notice(mms::VEXO_ServerMessage, "Table closes soon"), notice(mms::VEXO_Notice, nullptr),
                 notice(mms::VEXO_EmailText, "mail"), mms::MMSOutgoingMessage(9, 0).toFrame()},
                {mms::MMSOutgoingMessage(mms::VEXO_Logout, mms::STATUS_ACK).toFrame(),
                 mms::MMSOutgoingMessage(10, 0).toFrame()});
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    // The log is empty until the first frame arrives, and back() must not be called on it then.
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return !log.empty() && log.back().type == 9; }));
    // 100 + 200 cents from the first answer. The refused answer with 9999 and the accepted one
    // without any parts have both left it alone.
    EXPECT_EQ(balanceShown(zvt::HUDKind::Null), "3.00");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "Table closes soon");
    EXPECT_EQ(host.boxes[1].text, "Unknown Server Error");
    // The e-mail waits behind the running e-mail control of every HUD until it is opened.
    for (const auto kind : {zvt::HUDKind::Null, zvt::HUDKind::TableGame, zvt::HUDKind::Tournament})
        EXPECT_TRUE(huds->hud(kind).email().isRunning());
    // It shows from its first frame on.
    for (int tick = 0; tick < 5; ++tick) {
        // Five ticks 30 ms apart give the e-mail animation at least 150 ms to reach its first
        // frame before the click.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        zvt::TimerService::instance().tick();
    }
    click(huds->currentHUD().email());
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[2].text, "mail");
    // The click went to the current HUD, yet the control stops on the others too, because the mail
    // is shared by all.
    EXPECT_FALSE(huds->hud(zvt::HUDKind::TableGame).email().isRunning());

    huds->setPlayModeText("PLAYING FOR FUN");
    EXPECT_EQ(utf8(huds->hud(zvt::HUDKind::TableGame).playModeText()), "PLAYING FOR FUN");
    // A message without parts is exactly 16 bytes long, which is what the script waits for before
    // it sends the log-out answer.
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return log.back().type == 10; }));
    EXPECT_EQ(balanceShown(zvt::HUDKind::TableGame), "0.00");
    EXPECT_EQ(utf8(huds->hud(zvt::HUDKind::TableGame).playModeText()), "");
}

}  // namespace
