// The HUDs over the generated data set, on the headless back end, fed by the local game
// server and by a scripted stand-in for the messages the local server never sends.
#include "NetFixture.h"

#include "ExitHandler.h"
#include "FontManager.h"
#include "Frame.h"
#include "HUDManager.h"
#include "UnicodeText.h"
#include "platform/HeadlessBackEnd.h"

#include "MessageTypes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class IgnoredExit : public zvt::ExitHandler {
public:
    void exitOrderly() override {}
};

std::string utf8(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

class HUDManagerTest : public ::testing::Test {
protected:
    explicit HUDManagerTest(std::string program = std::string(CASINO_RUNTIME_DIR) + "/kelvary")
        : previous(std::filesystem::current_path()), timers(clock), manager(host, timers, std::move(program))
    {
        std::filesystem::current_path(CASINO_RUNTIME_DIR);
        zvt::ConfigManager::load("main");
        zvt::ConfigManager::load("zvt");
        zvt::FontManager::initialize();
        frame = zvt::Frame::create(backEnd, exits);
        huds = std::make_unique<zvt::HUDManager>(manager, frame->root(), [this](std::int32_t kind, std::string_view text) {
            return host.runMessageBox(kind, text);
        });
    }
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

    std::filesystem::path previous;
    zvt::platform::ManualClock clock;
    zvt::TimerService timers;
    nettest::RecordingHost host;
    zvt::MMSManager manager;
    zvt::platform::HeadlessBackEnd backEnd;
    IgnoredExit exits;
    std::unique_ptr<zvt::Frame> frame;
    std::unique_ptr<zvt::HUDManager> huds;
    std::vector<nettest::Received> log;
};

TEST_F(HUDManagerTest, TheNullHUDIsCurrentAtStartAndEachOwnerPushesAndPopsItsOwn)
{
    EXPECT_EQ(&huds->currentHUD(), &huds->hud(zvt::HUDKind::Null));
    EXPECT_TRUE(huds->hud(zvt::HUDKind::Null).isActive());
    const int menu = 0;
    const int slots = 0;
    huds->select(zvt::HUDKind::TableGame, &menu);
    huds->select(zvt::HUDKind::MachineGame, &slots);
    EXPECT_EQ(&huds->currentHUD(), &huds->hud(zvt::HUDKind::MachineGame));
    EXPECT_FALSE(huds->hud(zvt::HUDKind::TableGame).isActive());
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
    EXPECT_EQ(balanceShown(zvt::HUDKind::MachineGame), "5000.00");

    ASSERT_TRUE(huds->setTotalBet(2500, 0));
    EXPECT_EQ(balanceShown(zvt::HUDKind::TableGame), "4975.00");
    EXPECT_FALSE(huds->setTotalBet(600000, 0));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text.rfind("You don't have enough money", 0), 0u);
}

class ScriptedHUDTest : public HUDManagerTest {
protected:
    ScriptedHUDTest() : HUDManagerTest(scriptPath()) {}
    ~ScriptedHUDTest() override { std::filesystem::remove(scriptPath()); }
    static std::string scriptPath()
    {
        return (std::filesystem::temp_directory_path() / ("hud_script_" + std::to_string(::getpid()) + ".sh")).string();
    }
    // The first frames, then after one 16-byte frame from the client the second ones; the
    // script ends when the client's log-out (16 bytes) arrives.
    static void writeScript(const std::vector<mms::Bytes>& first, const std::vector<mms::Bytes>& second)
    {
        std::ofstream script(scriptPath());
        script << "#!/bin/sh\nhead -c 1 >/dev/null\n";
        printFrames(script, first);
        script << "head -c 16 >/dev/null\n";
        printFrames(script, second);
        script << "head -c 16 >/dev/null\n";
        script.close();
        ::chmod(scriptPath().c_str(), 0700);
    }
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

mms::Bytes bank(std::int32_t status, std::int32_t winnings, std::int32_t deposit)
{
    mms::MMSOutgoingMessage message(mms::VEXO_Bank, status);
    message.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(winnings).writeInt(deposit).writeInt(1);
    return message.toFrame();
}

mms::Bytes notice(std::int32_t type, const char* text)
{
    mms::MMSOutgoingMessage message(type, mms::STATUS_REQUEST);
    if (text != nullptr)
        message.writeString(text);
    return message.toFrame();
}

TEST_F(ScriptedHUDTest, BankRefusalsAndBadPacketsChangeNothingNoticesShowAndALogoutShowsZeros)
{
    writeScript({bank(mms::STATUS_ACK, 100, 200), bank(mms::STATUS_NAK, 9999, 9999),
                 mms::MMSOutgoingMessage(mms::VEXO_Bank, mms::STATUS_ACK).toFrame(),
                 notice(mms::VEXO_ServerMessage, "Table closes soon"), notice(mms::VEXO_Notice, nullptr),
                 notice(mms::VEXO_EmailText, "mail"), mms::MMSOutgoingMessage(9, 0).toFrame()},
                {mms::MMSOutgoingMessage(mms::VEXO_Logout, mms::STATUS_ACK).toFrame(),
                 mms::MMSOutgoingMessage(10, 0).toFrame()});
    nettest::RecordingListener listener(manager, log, "l");
    ASSERT_TRUE(manager.connect("FUN"));
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return !log.empty() && log.back().type == 9; }));
    EXPECT_EQ(balanceShown(zvt::HUDKind::Null), "3.00");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].text, "Table closes soon");
    EXPECT_EQ(host.boxes[1].text, "Unknown Server Error");

    huds->setPlayModeText("PLAYING FOR FUN");
    EXPECT_EQ(utf8(huds->hud(zvt::HUDKind::TableGame).playModeText()), "PLAYING FOR FUN");
    manager.send(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    ASSERT_TRUE(nettest::pumpUntil(manager, [&] { return log.back().type == 10; }));
    EXPECT_EQ(balanceShown(zvt::HUDKind::TableGame), "0.00");
    EXPECT_EQ(utf8(huds->hud(zvt::HUDKind::TableGame).playModeText()), "");
}

}  // namespace
