/*
 * Drives the client's start and end pieces one at a time: module loading, the ordered start of
 * services, the fixed-step loop, the single exit, the hand-over of a bundle and the check on web
 * addresses. Loader timers and the main loop run on a manual clock, so a test decides when time
 * passes. Test modules write their making and destruction into a log reached through one pointer,
 * and the tests compare that log with the expected order. The bundle tests use a temporary
 * directory and run a real shell script, so one of them does wait.
 */
#include "hud/LinkOpener.h"
#include "start/BundleHandoff.h"
#include "start/GameContainer.h"
#include "start/MainLoop.h"
#include "start/ModuleLoader.h"
#include "start/ModuleRegistry.h"
#include "start/OrderlyExit.h"
#include "start/ParameterSet.h"
#include "start/StartSequence.h"

#include "base/ConfigManager.h"
#include "base/TimerService.h"
#include "platform/ManualClock.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using tabrina::GameContainer;
using tabrina::ModuleLoader;
using tabrina::ParameterSet;

// Points at the log of the fixture now running. The factories are plain functions and cannot be
// handed the fixture, so its constructor must set this before a module is made. TestModule writes
// through it without a null check.
std::vector<std::string>* events = nullptr;

class TestModule : public GameContainer {
public:
    explicit TestModule(std::string_view name, bool agrees = true) : GameContainer(name, "https://help/"), agrees_(agrees)
    {
        events->push_back("made " + std::string(name));
    }
    // The base part is still whole while this body runs, so name() can be used here.
    ~TestModule() override { events->push_back("gone " + name()); }
    bool mayLeave() override { return agrees_; }
    // The module asks for its own unloading from inside its own member function, so it has to
    // outlive this call.
    void leave() override { ModuleLoader::current()->unloadModule(name()); }

private:
    bool agrees_;
};

// The tests pass an empty parameter set, so the NAME read here is what the loader put in before
// calling the factory. It carries the spelling of the load request, not that of the registry.
std::unique_ptr<GameContainer> makeModule(ParameterSet& parameters)
{
    return std::make_unique<TestModule>(parameters.text("NAME"));
}
// A module that answers false to mayLeave, which is enough to hold up a quit.
std::unique_ptr<GameContainer> makeStubborn(ParameterSet& parameters)
{
    return std::make_unique<TestModule>(parameters.text("NAME"), false);
}
std::unique_ptr<GameContainer> makeNothing(ParameterSet&)
{
    return nullptr;
}

void loadConfiguration(const std::string& text)
{
    // The stream reads the string's own bytes, so the text must stay alive until fclose. Mode "r"
    // never writes, which makes the const_cast harmless.
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    zvt::ConfigManager::store().loadStream(stream);
    std::fclose(stream);
}

class ModuleLoaderTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the clock, timers and registry exist
    // when the loader receives them, whatever the order written here.
    ModuleLoaderTest() : timers(clock), loader(registry, timers, [this](std::string_view text) { notices.emplace_back(text); })
    {
        events = &log;
        registry.add("Roulette", &makeModule);
        registry.add("BlackJack", &makeModule);
        registry.add("MainMenu", &makeStubborn);
        registry.add("Broken", &makeNothing);
    }
    // The clock must move before the timers run, or they would still see the old time and find
    // nothing newly due.
    void tick()
    {
        clock.advance(20);
        timers.tick();
    }

    // Declared before the loader and the timers so that it is destroyed after them: a module that
    // is still held at the end of a test writes its "gone" line here.
    std::vector<std::string> log;
    std::vector<std::string> notices;
    zvt::platform::ManualClock clock;
    zvt::TimerService timers;
    tabrina::ModuleRegistry registry;
    ParameterSet parameters;
    ModuleLoader loader;
};

TEST_F(ModuleLoaderTest, NamesMatchWithoutRegardToCaseAndASecondLoadMakesNothingNew)
{
    ASSERT_TRUE(loader.loadModule("roulette", parameters));
    EXPECT_EQ(parameters.text("name"), "roulette");
    GameContainer* first = loader.find("ROULETTE");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "roulette");
    EXPECT_EQ(first->helpAddress(), "https://help/");
    // The second load reports success, yet the same pointer and the single "made" line show that
    // the factory did not run again.
    ASSERT_TRUE(loader.loadModule("Roulette", parameters));
    EXPECT_EQ(loader.find("roulette"), first);
    EXPECT_EQ(log, (std::vector<std::string>{"made roulette"}));
}

TEST_F(ModuleLoaderTest, UnknownOrFailingModulesLoadNothing)
{
    EXPECT_FALSE(loader.loadModule("Keno", parameters));
    EXPECT_EQ(notices, (std::vector<std::string>{"Game 'Keno' is unavailable"}));
    // Here the name is known but its factory returns null, and the loader must not keep an empty
    // place for it: both find and top stay null.
    EXPECT_FALSE(loader.loadModule("Broken", parameters));
    EXPECT_EQ(loader.find("Broken"), nullptr);
    EXPECT_EQ(loader.top(), nullptr);
}

TEST_F(ModuleLoaderTest, AConfigurationMayNameAnotherFactoryAndItsOwnHelpPage)
{
    // "Tournament" is not in the registry; DLLName sends it to the BlackJack factory, while the
    // module keeps the name Tournament. The configured page wins over the address the module
    // passes to its base.
    loadConfiguration("Tournament.DLLName=BlackJack\nTournament.GameContainer.Help.Page.TEXT=https://t/\n");
    ASSERT_TRUE(loader.loadModule("Tournament", parameters));
    ASSERT_NE(loader.find("tournament"), nullptr);
    EXPECT_EQ(loader.find("tournament")->helpAddress(), "https://t/");
    EXPECT_EQ(log, (std::vector<std::string>{"made Tournament"}));
}

TEST_F(ModuleLoaderTest, AModuleThatLeavesGoesOnlyATickLaterAndUnknownNamesAreRefused)
{
    ASSERT_TRUE(loader.loadModule("BlackJack", parameters));
    GameContainer* table = loader.find("BlackJack");
    // From here the module can no longer be found, and a second unload is refused, but its
    // destructor has not run: the log still holds just "made BlackJack".
    table->leave();
    EXPECT_EQ(log.size(), 1u) << "still alive inside its own handler";
    EXPECT_EQ(loader.find("BlackJack"), nullptr);
    EXPECT_FALSE(loader.unloadModule("BlackJack"));
    tick();
    tick();
    EXPECT_EQ(log.back(), "gone BlackJack");
}

TEST_F(ModuleLoaderTest, QuitNeedsEveryModuleToAgreeAndUnloadAllGoesInReverseOrder)
{
    ASSERT_TRUE(loader.loadModule("Roulette", parameters));
    EXPECT_TRUE(loader.mayQuit());
    ASSERT_TRUE(loader.loadModule("MainMenu", parameters));
    ASSERT_TRUE(loader.loadModule("BlackJack", parameters));
    EXPECT_FALSE(loader.mayQuit());
    EXPECT_EQ(loader.top(), loader.find("BlackJack"));
    // Unloading does not ask for consent: MainMenu refused to leave a moment ago and goes all the
    // same. No tick is needed either, unlike after leave().
    loader.unloadAll();
    EXPECT_EQ(log, (std::vector<std::string>{"made Roulette", "made MainMenu", "made BlackJack", "gone BlackJack",
                                             "gone MainMenu", "gone Roulette"}));
}

TEST(StartSequenceTest, ServicesComeUpInOrderAndGoDownInReverseOnlyAsFarAsTheyCameUp)
{
    struct Case {
        std::string failing;
        std::vector<std::string> expected;
    };
    // With "connection" failing, log and main come up, connection returns false before it writes
    // anything, frame is not tried, and the stop takes down main and then log.
    const std::vector<Case> cases{
        {"", {"+log", "+main", "+connection", "+frame", "-frame", "-connection", "-main", "-log"}},
        {"connection", {"+log", "+main", "-main", "-log"}},
        {"log", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> order;
        tabrina::StartSequence sequence;
        for (const std::string name : {"log", "main", "connection", "frame"}) {
            // The name is captured by value because the loop variable ends with each turn, while
            // the callbacks run later. The order list and the case outlive the sequence and can be
            // captured by reference.
            sequence.add({name,
                          [&order, &c, name] {
                              if (name == c.failing)
                                  return false;
                              order.push_back("+" + name);
                              return true;
                          },
                          [&order, name] { order.push_back("-" + name); }});
        }
        EXPECT_EQ(sequence.start(), c.failing.empty());
        EXPECT_EQ(sequence.failed(), c.failing);
        sequence.stop();
        // A second stop must add nothing, as the expected lists hold each "-" once.
        sequence.stop();
        EXPECT_EQ(order, c.expected) << c.failing;
    }
}

TEST(MainLoopTest, AfterASlowTickTheLoopRunsWithoutSleepingUntilItHasCaughtUp)
{
    zvt::platform::ManualClock clock(1000);
    std::vector<std::uint64_t> tickTimes;
    int passes = 0;
    tabrina::MainLoop loop(
        clock, [&] { return passes++ < 12; },
        [&] {
            tickTimes.push_back(clock.milliseconds());
            // The third tick begins at 1020 and ends at 1120. From the second tick on, tick n is
            // due at 1000 + 20 * (n - 2), so ticks 4 to 8 (due 1040 to 1120) all run at 1120 and
            // tick 9 waits for 1140.
            if (tickTimes.size() == 3)
                clock.advance(100);
        });
    loop.run();
    ASSERT_EQ(tickTimes.size(), 12u);
    // The schedule starts at the first tick (1000, 1020, 1040, ...); the third tick takes 100 ms,
    // so the ticks after it run back to back until the schedule has caught up with the clock.
    EXPECT_EQ(tickTimes, (std::vector<std::uint64_t>{1000, 1000, 1020, 1120, 1120, 1120, 1120, 1120, 1140, 1160,
                                                      1180, 1200}));
}

TEST(OrderlyExitTest, TwoExitsRunTheShutDownOnce)
{
    int shutDowns = 0;
    int processEnds = 0;
    int threadEnds = 0;
    // The shut-down callback needs the object that is still being constructed, so it goes through
    // this pointer, which must be set before the first exit.
    tabrina::OrderlyExit* self = nullptr;
    tabrina::OrderlyExit exit(
        [&] {
            ++shutDowns;
            self->exitOrderly();  // a failure during the shut-down asks again
        },
        [&] { ++processEnds; }, [&] { ++threadEnds; });
    self = &exit;
    // Three calls arrive in all: this one runs the shut-down and ends the process, the nested one
    // and the one from the other thread each end only their thread. That gives 1, 1 and 2.
    exit.exitOrderly();
    std::thread other([&] { exit.exitOrderly(); });
    other.join();
    EXPECT_EQ(shutDowns, 1);
    EXPECT_EQ(processEnds, 1);
    EXPECT_EQ(threadEnds, 2);
    EXPECT_TRUE(exit.exiting());
}

class BundleTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // directory.
    BundleTest()
        : directory(std::filesystem::temp_directory_path() / ("bundle_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(directory);
    }
    ~BundleTest() override { std::filesystem::remove_all(directory); }
    void touch(const std::string& name) { std::ofstream(directory / name) << "x"; }

    std::filesystem::path directory;
};

TEST_F(BundleTest, BunBeforeBngExtensionsWithoutCaseAndNothingThatOnlyStartsLikeOne)
{
    touch("x.bunny");
    touch("notes.txt");
    EXPECT_FALSE(tabrina::BundleHandoff::findBundle(directory).has_value());
    touch("b.BNG");
    EXPECT_EQ(tabrina::BundleHandoff::findBundle(directory)->filename(), "b.BNG");
    // "b.BNG" comes first by name and is still there, so the choice of "x.BUN" shows that the
    // extension decides.
    touch("x.BUN");
    EXPECT_EQ(tabrina::BundleHandoff::findBundle(directory)->filename(), "x.BUN");
}

TEST_F(BundleTest, TheUnpackerGetsTheBundleAndTheDirectoryAndAMissingOneLetsTheClientStart)
{
    touch("x.bun");
    std::string note;
    EXPECT_FALSE(tabrina::BundleHandoff::handOver(directory, directory / "x.bun", note));
    EXPECT_NE(note.find("no "), std::string::npos);
    const std::filesystem::path unpacker = directory / tabrina::BundleHandoff::kUnpacker;
    std::ofstream(unpacker) << "#!/bin/sh\nprintf '%s\\n' \"$1\" \"$2\" > " << (directory / "args").string() << "\n";
    std::filesystem::permissions(unpacker, std::filesystem::perms::owner_all);
    ASSERT_TRUE(tabrina::BundleHandoff::handOver(directory, directory / "x.bun", note));
    // The unpacker runs on its own, so the test looks for its output for up to 200 * 10 ms = 2 s.
    // The shell creates the file before printf fills it, hence the further 50 ms.
    for (int i = 0; i < 200 && !std::filesystem::exists(directory / "args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream args(directory / "args");
    std::string bundle;
    std::string target;
    std::getline(args, bundle);
    std::getline(args, target);
    EXPECT_EQ(bundle, (directory / "x.bun").string());
    EXPECT_EQ(target, directory.string() + "/");
}

TEST(LinkOpenerTest, OnlyWebAddressesAreOpened)
{
    for (const char* address : {"http://a.b/", "HTTPS://help.example/x"})
        EXPECT_TRUE(zvt::LinkOpener::isWebAddress(address)) << address;
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "/bin/sh", "ftp://x"})
        EXPECT_FALSE(zvt::LinkOpener::isWebAddress(address)) << address;
    EXPECT_FALSE(zvt::LinkOpener::open("file:///etc/passwd"));
}

}  // namespace
