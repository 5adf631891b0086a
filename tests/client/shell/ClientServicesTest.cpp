// The client's services around its modules: their start-up order, the updater's notices as
// local messages, and what a module's container does with the HUD, the music and its panels,
// over the generated data set on the headless back end.
#include "start/ClientApplication.h"
#include "start/GameContainer.h"
#include "update/UpdateNotification.h"

#include "audio/AudioMixer.h"
#include "audio/SoundManager.h"
#include "base/ConfigManager.h"
#include "base/ExitHandler.h"
#include "base/TimerService.h"
#include "gui/FontManager.h"
#include "gui/Frame.h"
#include "gui/UnicodeText.h"
#include "hud/HUDManager.h"
#include "hud/TableGameHUD.h"
#include "net/ConnectionHost.h"
#include "net/MMSListener.h"
#include "net/MMSManager.h"
#include "platform/HeadlessBackEnd.h"
#include "platform/ManualClock.h"
#include "platform/NullAudioOutput.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Runs the client's service layer without a window, a sound device or a casino. Two tests stand
// alone, one reading the order of an application that is only constructed, one posting notices
// through a connection to a recording listener. The others share a fixture that builds frame, HUDs
// and sound, then watch what a container changes as it is constructed and destroyed. Configuration
// and fonts are reached through static calls and so outlive a single object: the fixture has to
// load and unload them, and a test has to add its own keys before it constructs the module that
// reads them.
class SilentHost : public zvt::ConnectionHost {
public:
    std::int32_t runMessageBox(std::int32_t, std::string_view) override { return 0; }
    void restartClient() override {}
};

class IgnoredExit : public zvt::ExitHandler {
public:
    void exitOrderly() override {}
};

// Keeps a copy of each message in order of arrival, so that a test can match them by index with
// what it posted.
class LocalMessages : public zvt::MMSListener {
public:
    using MMSListener::MMSListener;
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override { received.push_back(message); }
    std::vector<mms::MMSIncomingMessage> received;
};

TEST(ClientServicesTest, ServicesStartInTheirOrderWithTheMixerBeforeTheFrameAndTheUpdaterLast)
{
    tabrina::ClientApplication application([](tabrina::ModuleRegistry&) {});
    EXPECT_EQ(application.serviceOrder(),
              (std::vector<std::string>{"access rights", "log", "configuration main", "configuration zvt",
                                        "connection manager", "operating-system check", "font manager", "audio mixer",
                                        "frame", "HUD manager", "module loader", "update manager"}));
}

TEST(ClientServicesTest, UpdateNotificationsReachTheListenersAsLocalMessagesWithCodeItemAndValue)
{
    zvt::platform::ManualClock clock;
    zvt::TimerService timers(clock);
    SilentHost host;
    zvt::MMSManager connection(host, timers, "unused");
    LocalMessages listener(connection);
    // The three cases differ where the encoding could slip: a named item with a positive value,
    // the base item with zero, and an empty item with -1, which must keep its sign through the
    // word.
    const std::vector<tabrina::UpdateNotification> notifications{
        {tabrina::UpdateCode::PackageDownloadProgress, "Roulette", 42},
        {tabrina::UpdateCode::NothingToUpdate, tabrina::UpdateNotification::kBaseItem, 0},
        {tabrina::UpdateCode::Failed, "", -1},
    };
    for (const tabrina::UpdateNotification& notification : notifications)
        tabrina::ClientApplication::postUpdateNotification(connection, notification);
    // Neither the clock nor the timers are moved before this check, so delivery has to happen
    // within the posting call. It is an assertion because the loop below indexes the received
    // messages.
    ASSERT_EQ(listener.received.size(), notifications.size());
    for (std::size_t i = 0; i < notifications.size(); ++i) {
        const mms::MMSIncomingMessage& message = listener.received[i];
        EXPECT_EQ(message.getType(), zvt::MMSManager::kLocalEventType);
        EXPECT_EQ(message.getStatus(), 1);
        ASSERT_EQ(message.getPartCount(), 3);
        EXPECT_EQ(zvt::MMSManager::readHostOrderWord(message.parts()[0]),
                  static_cast<std::int32_t>(notifications[i].code));
        // The item travels as its bytes and a closing zero: "Roulette" makes 9 bytes, and the
        // empty item still makes a part of one zero byte.
        mms::Bytes item(notifications[i].item.begin(), notifications[i].item.end());
        item.push_back(0);
        EXPECT_EQ(message.parts()[1], item);
        EXPECT_EQ(zvt::MMSManager::readHostOrderWord(message.parts()[2]), notifications[i].value);
    }
}

// Adds nothing but answers about leaving, so whatever the tests observe comes from the base
// class's constructor and destructor.
class Module : public tabrina::GameContainer {
public:
    using GameContainer::GameContainer;
    bool mayLeave() override { return true; }
    void leave() override {}
};

// Reads the text in place through a memory stream. Read mode means the buffer is not written to,
// which makes the const_cast harmless.
void loadConfiguration(const std::string& text)
{
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    zvt::ConfigManager::store().loadStream(stream);
    std::fclose(stream);
}

class GameContainerTest : public ::testing::Test {
protected:
    GameContainerTest()
        : previous(std::filesystem::current_path()), timers(clock), connection(host, timers, "unused"),
          mixer([] { return std::make_unique<zvt::platform::NullAudioOutput>(); })
    {
        // Comes before the loading and the fonts, since the resource paths in the configuration
        // are relative to the working directory.
        std::filesystem::current_path(CASINO_RUNTIME_DIR);
        zvt::ConfigManager::load("main");
        zvt::ConfigManager::load("zvt");
        zvt::FontManager::initialize();
        frame = zvt::Frame::create(backEnd, exits);
        huds = std::make_unique<zvt::HUDManager>(connection, frame->root(),
                                                 [](std::int32_t, std::string_view) { return 0; });
        sounds = std::make_unique<zvt::SoundManager>(mixer);
        huds->select(zvt::HUDKind::TableGame, this);
    }
    // Takes things down against the order of their building: the sound manager before the mixer it
    // uses, the HUDs before the frame whose root they were given, and the fonts after both.
    ~GameContainerTest() override
    {
        sounds.reset();
        mixer.shutdown();
        huds.reset();
        frame.reset();
        zvt::FontManager::shutdown();
        // The tests' own keys start with this name; they must not linger for the next test in the
        // same process.
        zvt::ConfigManager::unload("Roulette");
        zvt::ConfigManager::unload("main");
        zvt::ConfigManager::unload("zvt");
        std::filesystem::current_path(previous);
    }
    std::vector<std::string> consoleLines() const
    {
        std::vector<std::string> lines;
        // Casting to a reference throws if the HUD is of another kind, so a wrong HUD fails the
        // test instead of yielding a null pointer.
        const auto& table = dynamic_cast<const zvt::TableGameHUD&>(huds->hud(zvt::HUDKind::TableGame));
        for (const std::u16string& line : table.console().lines())
            lines.push_back(zvt::UnicodeText::toUtf8(line));
        return lines;
    }

    std::filesystem::path previous;
    // Members are initialised in this order, so the clock must precede the timers, and the host
    // and timers the connection.
    zvt::platform::ManualClock clock;
    zvt::TimerService timers;
    SilentHost host;
    zvt::MMSManager connection;
    zvt::platform::HeadlessBackEnd backEnd;
    IgnoredExit exits;
    std::unique_ptr<zvt::Frame> frame;
    std::unique_ptr<zvt::HUDManager> huds;
    zvt::AudioMixer mixer;
    std::unique_ptr<zvt::SoundManager> sounds;
};

TEST_F(GameContainerTest, AGameMarksItsStretchOfTheConsoleAndTheNextGameTextTakesItsPlaceWhenItCloses)
{
    auto game = std::make_unique<Module>("Roulette", "");
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{"______________________ Roulette "}));
    game.reset();
    // Nothing was written during the game, so its heading is replaced. In the second game "Round
    // #7" follows the heading, which therefore stays, and the lobby's is appended.
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{"______________________ Lobby "}));

    game = std::make_unique<Module>("Roulette", "");
    huds->showMessage("Round #7");
    game.reset();
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{"______________________ Lobby ", "______________________ Roulette ",
                                                        "Round #7", "______________________ Lobby "}));
    huds->clearMessages();
    // The temporary is destroyed at the end of this statement, so both opening and closing this
    // module must leave the console empty.
    Module("EFS", "");
    EXPECT_TRUE(consoleLines().empty());
}

TEST_F(GameContainerTest, BackgroundMusicPlaysForTheModulesLifetimeAboveTheMusicBeneathIt)
{
    loadConfiguration("Roulette.GameContainer.backgroundMusic.Music.file=Resources/shared/music/table.nog\n");
    sounds->pushMusic("Main.SoundManager.defaultMusic");
    ASSERT_NE(sounds->currentMusic(), nullptr);
    {
        const Module game("Roulette", "");
        EXPECT_TRUE(game.playsMusic());
        // The count leaves out the music now playing: with the default beneath the game's it is 1,
        // and 0 later means the default is alone again, not silence.
        EXPECT_EQ(sounds->stackedMusicCount(), 1u);
    }
    EXPECT_EQ(sounds->stackedMusicCount(), 0u);
    const Module silent("BlackJackWithoutMusic", "");
    EXPECT_FALSE(silent.playsMusic());
}

TEST_F(GameContainerTest, TheLogoLiesBeneathEverythingAndTheTableLogoAboveEverything)
{
    loadConfiguration("Roulette.GameContainer.logoImage.Bitmap.file=Resources/zvt/hud/help_up.png\n"
                      "Roulette.GameContainer.tableLogo.ThreeDeeImage.frontTexture.Bitmap.file=Resources/zvt/hud/help_up.png\n");
    const Module game("Roulette", "");
    ASSERT_NE(game.logo(), nullptr);
    ASSERT_NE(game.tableLogo(), nullptr);
    EXPECT_EQ(game.logo()->getWidth(), 26);
    EXPECT_EQ(game.logo()->getZ(), tabrina::GameContainer::kLogoLayer);
    EXPECT_EQ(game.tableLogo()->getZ(), tabrina::GameContainer::kTableLogoLayer);
    const Module plain("BlackJackWithoutLogos", "");
    EXPECT_EQ(plain.logo(), nullptr);
    EXPECT_EQ(plain.tableLogo(), nullptr);
}

TEST_F(GameContainerTest, InformationPanelsKeepTheirLabelsByIndexAndPanelsWithoutLabelsAreDropped)
{
    // Two panels are announced but only index 1 is described. Panel 0 has no labels and is
    // dropped, yet the other must still answer to index 1 rather than move down to 0.
    loadConfiguration("Roulette.GameContainer.infoPanels.elements=2\n"
                      "Roulette.GameContainer.infoPanels(1).infoPanel.Component.x=400\n"
                      "Roulette.GameContainer.infoPanels(1).infoPanel.labels.elements=2\n"
                      "Roulette.GameContainer.infoPanels(1).infoPanel.labels(1).label.Component.width=120\n"
                      "Roulette.GameContainer.infoPanels(1).infoPanel.labels(1).label.Component.height=20\n");
    Module game("Roulette", "");
    EXPECT_EQ(game.infoLabel(0, 0), nullptr);
    ASSERT_NE(game.infoLabel(1, 1), nullptr);
    EXPECT_EQ(game.infoLabel(1, 1)->getWidth(), 120);
    EXPECT_TRUE(game.setLabelText(1, 1, "Jackpot 1200.00"));
    EXPECT_EQ(zvt::UnicodeText::toUtf8(game.infoLabel(1, 1)->text()), "Jackpot 1200.00");
    // In turn: the dropped panel, a label index equal to the count of 2, a negative label, and a
    // panel past the end. Each must be refused with false.
    for (const auto& [panel, label] : std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {1, -1}, {2, 0}})
        EXPECT_FALSE(game.setLabelText(panel, label, "x")) << panel << "," << label;
}

}  // namespace
