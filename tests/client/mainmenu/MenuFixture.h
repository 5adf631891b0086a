/*
 * Lets a test drive the menu step by step: it decides which packages are there, answers message
 * boxes in advance, and moves messages and timers on when it chooses. A test calls connect() first
 * and then openMenu(), which builds the menu from services(). The menu owns the scripted packages
 * and host it gets, while the fixture keeps plain pointers to look into them. Server messages
 * reach the menu and the log side by side through the connection, and package news comes in
 * through notify(). Working directory, configuration store and TestGame's counters are shared by
 * the whole process, so each fixture sets them up anew.
 */
#pragma once

// The main menu on a window without a screen, with the generated data set, connected over
// pipes to the real local game server; game modules, packages and message boxes are the
// test's own.
#include "mainmenu/MainMenu.h"
#include "mainmenu/MenuHost.h"
#include "mainmenu/PackageNotice.h"
#include "mainmenu/SavedRound.h"
#include "start/ClientApplication.h"
#include "start/GameContainer.h"
#include "start/ModuleLoader.h"
#include "start/ModuleRegistry.h"
#include "start/ParameterSet.h"
#include "update/PackageInstaller.h"

#include "base/ConfigManager.h"
#include "base/ExitHandler.h"
#include "base/TimerService.h"
#include "gui/FontManager.h"
#include "gui/Frame.h"
#include "gui/ZContainer.h"
#include "net/ConnectionHost.h"
#include "net/MMSListener.h"
#include "net/MMSManager.h"
#include "platform/HeadlessBackEnd.h"

#include "MMSIncomingMessage.h"
#include "MessageTypes.h"
#include "NetFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace menutest {

// The packages as the test says; a download queues the package until the test finishes it.
class ScriptedPackages : public tabrina::PackageInstaller {
public:
    // A name counts as installed unless it is listed as missing, so a test names just the
    // exceptions.
    bool isInstalled(const std::string& name) const override { return !missing.contains(name); }
    bool isQueued(const std::string& name) const override { return queued.contains(name); }
    bool startDownload(const std::string& name) override
    {
        // Written down before the refusal, so `started` counts requests and not accepted
        // downloads.
        started.push_back(name);
        if (refuseDownloads)
            return false;
        queued.insert(name);
        return true;
    }
    // Leaves the package missing: a cancelled download can be asked for again.
    void cancel(const std::string& name) override
    {
        cancelled.push_back(name);
        queued.erase(name);
    }
    // Ends a download for the test, but tells nobody; the menu learns of it through a notify()
    // afterwards.
    void install(const std::string& name)
    {
        queued.erase(name);
        missing.erase(name);
    }

    std::set<std::string> missing;
    std::set<std::string> queued;
    // Lists instead of sets, so that order and repeated requests can be checked.
    std::vector<std::string> started;
    std::vector<std::string> cancelled;
    bool refuseDownloads = false;
};

// Answers message boxes from a script and counts restarts and exits.
class ScriptedHost : public tabrina::MenuHost, public zvt::ConnectionHost {
public:
    struct Box {
        std::int32_t kind;
        std::string text;
    };

    std::int32_t runMessageBox(std::int32_t kind, std::string_view text) override
    {
        // The text is copied, because the view may not outlive the call.
        boxes.push_back({kind, std::string(text)});
        // Answers are used up from the front, one for each box; when the script is empty the box
        // returns 1.
        if (answers.empty())
            return 1;
        const std::int32_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void restartClient() override { ++restarts; }
    void exitClient() override { ++exits; }

    std::vector<Box> boxes;
    std::deque<std::int32_t> answers;
    int restarts = 0;
    int exits = 0;
};

// Keeps a request to exit from ending the test program.
class NoExit : public zvt::ExitHandler {
public:
    void exitOrderly() override {}
};

// A game: on the screen stack while it lives; it remembers how it was loaded.
class TestGame : public tabrina::GameContainer {
public:
    TestGame(std::string_view name, std::optional<std::int32_t> savedGame)
        : GameContainer(name, "https://help.invalid/"), savedGame_(savedGame)
    {
        // The game shows itself as soon as it is made, so a frame must exist before one is loaded.
        zvt::Frame::current()->root().pushScreen(*this);
        ++made;
    }
    ~TestGame() override { ++gone; }
    bool mayLeave() override { return true; }
    // Unloads by name through the current loader, which destroys the game later from a timer.
    void leave() override { tabrina::ModuleLoader::current()->unloadModule(name()); }
    std::optional<std::int32_t> savedGame() const { return savedGame_; }

    static std::unique_ptr<tabrina::GameContainer> create(tabrina::ParameterSet& parameters)
    {
        // Without a SAVED_GAME parameter the game gets an empty optional, which tells a normal
        // start from a saved round.
        return std::make_unique<TestGame>(parameters.text("NAME"), parameters.get("SAVED_GAME"));
    }
    // These outlive the single test, so the constructor of MenuTest sets both back to 0.
    static inline int made = 0;
    static inline int gone = 0;

private:
    std::optional<std::int32_t> savedGame_;
};

// Keeps every message the server sends, beside the menu.
class ServerLog : public zvt::MMSListener {
public:
    explicit ServerLog(zvt::MMSManager& manager) : MMSListener(manager) {}
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override
    {
        received.push_back({message.getType(), message.getStatus()});
    }
    bool saw(std::int32_t type) const
    {
        return std::any_of(received.begin(), received.end(), [&](const auto& entry) { return entry.first == type; });
    }
    // Not cleared between connections: saw() answers for the whole life of the fixture.
    std::vector<std::pair<std::int32_t, std::int32_t>> received;
};

inline std::vector<mms::Bytes> partsOf(const mms::MMSOutgoingMessage& message)
{
    std::vector<mms::Bytes> parts;
    for (std::int32_t i = 0; i < message.getPartCount(); ++i)
        parts.push_back(message.getPart(i));
    return parts;
}

// The server's answer about an unfinished round.
inline mms::MMSIncomingMessage savedRoundAnswer(std::uint16_t variation, std::uint16_t code, std::int32_t round)
{
    mms::MMSOutgoingMessage answer(tabrina::SavedRound::kType, mms::STATUS_ACK);
    // The leading int is filler that the reader skips; the variation follows it. The cast to a
    // signed short keeps the same 16 bits.
    answer.writeInt(0).writeShort(static_cast<std::int16_t>(variation)).endPart();
    answer.writeInt(code).endPart();
    // Left without endPart(), as the open last part is counted too. For variation 1, code 7 and
    // round 4711 the parts are 6, 4 and 4 bytes long.
    answer.writeInt(round);
    return mms::MMSIncomingMessage(answer.getType(), answer.getStatus(), partsOf(answer));
}

// Configuration lines merged into the store, as a later layer would.
inline void loadConfiguration(const std::string& text)
{
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    zvt::ConfigManager::store().loadStream(stream);
    std::fclose(stream);
}

class MenuTest : public ::testing::Test {
public:
    static constexpr const char* kMenuName = "MainMenu";

    MenuTest()
        : previousDirectory_(std::filesystem::current_path()),
          connection(host, zvt::TimerService::instance(), std::string(CASINO_RUNTIME_DIR) + "/kelvary"),
          loader(registry, zvt::TimerService::instance(), [this](std::string_view text) { notices.emplace_back(text); })
    {
        // Changed before any configuration is loaded, and put back as the last step of the
        // destructor.
        std::filesystem::current_path(CASINO_RUNTIME_DIR);
        zvt::ConfigManager::load("main");
        zvt::ConfigManager::load("zvt");
        zvt::ConfigManager::load(kMenuName);
        zvt::FontManager::initialize();
        frame = zvt::Frame::create(backEnd, exit);
        // Goes on the stack first, so it is what remains when menu and games have left.
        frame->root().pushScreen(loginScreen);
        // Only these five can be loaded as games; a test that plays another one has to register it
        // first.
        for (const char* game : {"BlackJack", "Roulette", "ZozeruRazozada", "RozurIvira", "Craps"})
            registry.add(game, &TestGame::create);
        TestGame::made = 0;
        TestGame::gone = 0;
    }
    ~MenuTest() override
    {
        // Modules and menu go while the frame they show on still exists, then the frame, and the
        // fonts after it. The configuration is unloaded once nothing is left that could read it.
        loader.unloadAll();
        menu.reset();
        frame.reset();
        zvt::FontManager::shutdown();
        for (const char* name : {"main", "zvt", kMenuName})
            zvt::ConfigManager::unload(name);
        std::filesystem::current_path(previousDirectory_);
    }

    // Connects for fun and waits for the greeting, as the login screen does before the menu.
    void connect()
    {
        // A failed ASSERT here leaves this helper and not the test, which then runs on without a
        // connection.
        ASSERT_TRUE(connection.connect(zvt::MMSManager::kForFunMode));
        ASSERT_TRUE(pumpUntil([&] { return serverLog.saw(mms::MMS_Hello); }));
    }

    // Each call makes new scripted objects and points `packages` and `menuHost` at them. The
    // pointers are good while the menu that took the objects lives.
    tabrina::MainMenu::Services services()
    {
        auto ownedPackages = std::make_unique<ScriptedPackages>();
        packages = ownedPackages.get();
        auto ownedHost = std::make_unique<ScriptedHost>();
        menuHost = ownedHost.get();
        return {loader, parameters, std::move(ownedPackages), std::move(ownedHost)};
    }

    // The menu with its game list shown.
    tabrina::MainMenu& openMenu(const std::function<void(ScriptedPackages&)>& prepare = {})
    {
        menu = std::make_unique<tabrina::MainMenu>(kMenuName, connection, services());
        // Runs after services() has set `packages` and before the pumping that brings the game
        // list, so the menu meets the packages as prepared.
        if (prepare)
            prepare(*packages);
        // EXPECT, because ASSERT needs a function that returns nothing; a menu without its list is
        // still handed back.
        EXPECT_TRUE(pumpUntil([&] { return menu->listShown(); }));
        return *menu;
    }

    bool pumpUntil(const std::function<bool()>& done) { return nettest::pumpUntil(connection, done); }

    // Runs the timers (animations, deferred unloads) for `milliseconds` of real time.
    static void runTimers(std::int32_t milliseconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            zvt::TimerService::instance().tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // One more tick, for timers that came due during the last sleep.
        zvt::TimerService::instance().tick();
    }

    // What the update manager says of a package, on the client's own way to the listeners.
    void notify(tabrina::UpdateCode code, const std::string& package, std::int32_t value)
    {
        // Goes to the listeners of the connection without passing through the game server.
        tabrina::ClientApplication::postUpdateNotification(connection, {code, package, value});
    }

    // Runs the timers until `done` holds, for at most five seconds.
    static bool runTimersUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is checked before the first tick, so one that already holds costs no time;
        // otherwise it is looked at about every 20 milliseconds.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            runTimers(20);
        }
        return true;
    }

    // Needs an open menu. When a game is listed twice, the first entry is taken.
    std::optional<std::size_t> entryNamed(const std::string& name) const
    {
        const std::vector<std::size_t> found = menu->catalogue().entriesNamed(name);
        if (found.empty())
            return std::nullopt;
        return found.front();
    }

    // Sends the event straight to the button's listeners, without a mouse position. That is how a
    // double click can be given as a type, and why it works on a hidden button too.
    void click(const std::string& game, std::int32_t type = zvt::CLICKED)
    {
        const std::optional<std::size_t> entry = entryNamed(game);
        ASSERT_TRUE(entry) << game;
        zvt::Button& button = menu->entryControls(*entry).button();
        zvt::Event event;
        event.type = type;
        event.source = &button;
        button.actionEvents().broadcast(event);
    }

    // Takes a const button, as the menu hands its controls out, and does not check whether the
    // control is on offer.
    void clickControl(const zvt::Button& button)
    {
        zvt::Event event;
        event.type = zvt::CLICKED;
        event.source = const_cast<zvt::Button*>(&button);
        const_cast<zvt::Button&>(button).actionEvents().broadcast(event);
    }

private:
    // Declared ahead of the other members, so the old directory is noted before anything else is
    // set up.
    std::filesystem::path previousDirectory_;

public:
    // Serves the connection alone; the boxes the menu raises go to the host behind `menuHost`.
    ScriptedHost host;
    zvt::platform::HeadlessBackEnd backEnd;
    NoExit exit;
    zvt::MMSManager connection;
    // Comes after the connection it listens to, so it is made later and destroyed earlier.
    ServerLog serverLog{connection};
    tabrina::ModuleRegistry registry;
    tabrina::ModuleLoader loader;
    tabrina::ParameterSet parameters;
    std::vector<std::string> notices;
    std::unique_ptr<zvt::Frame> frame;
    // The frame merely shows this screen; the destructor lets the frame go before the screen
    // itself ends.
    zvt::ZContainer loginScreen;
    ScriptedPackages* packages = nullptr;
    ScriptedHost* menuHost = nullptr;
    std::unique_ptr<tabrina::MainMenu> menu;
};

}  // namespace menutest
