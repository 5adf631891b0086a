// The main menu against the local game server's real game list, with the generated data set.
#include "MenuFixture.h"

#include "MessageTypes.h"
#include "hud/HUDManager.h"
#include "net/MMSListener.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using menutest::MenuTest;
using tabrina::UpdateCode;

// Keeps the order of the entries and any repeated name, so comparing the result checks both.
std::vector<std::string> namesOf(const tabrina::GameCatalogue& catalogue)
{
    std::vector<std::string> names;
    for (const auto& entry : catalogue.entries())
        names.push_back(entry.package.name);
    return names;
}

// Copies the text character by character into a plain string, which the tests can search and
// compare with literals.
std::string textOf(const zvt::Component& component)
{
    return std::string(component.text().begin(), component.text().end());
}

TEST_F(MenuTest, EveryConfiguredGameOfTheServersListShowsGroupedByCategoryInPackageOrder)
{
    connect();
    tabrina::MainMenu& shown = openMenu();
    const tabrina::GameCatalogue& catalogue = shown.catalogue();
    // The order is that of the configured packages, whatever order the server lists its games in.
    EXPECT_EQ(namesOf(catalogue),
              (std::vector<std::string>{"BlackJack", "Baccarat", "RedDog", "Rivovad", "FreeRide", "PaiGow", "BattleRoyale",
                                        "Roulette", "Craps", "Sicbo", "VideoPoker", "ZidAri", "ZozeruRazozada",
                                        "RozurIvira"}));
    std::vector<std::pair<std::string, std::size_t>> categories;
    for (const auto& category : catalogue.categories())
        categories.emplace_back(category.type, category.entries.size());
    // The sizes add up to 3 + 4 + 3 + 1 + 3 = 14, the number of entries above.
    EXPECT_EQ(categories, (std::vector<std::pair<std::string, std::size_t>>{
                              {"TABLE", 3}, {"POKER", 4}, {"DICE", 3}, {"VIDEOPOKER", 1}, {"SLOTS", 3}}));
    // Three machines share the slot game's number and differ by variation.
    EXPECT_EQ(catalogue.savedGameName(0, 7), "ZidAri");
    EXPECT_EQ(catalogue.savedGameName(1, 7), "ZozeruRazozada");
    EXPECT_EQ(catalogue.savedGameName(3, 7), "RozurIvira");
    // Code 7 is offered, but no package has variation 2 of it; the answer is an empty name and not
    // the nearest machine.
    EXPECT_EQ(catalogue.savedGameName(2, 7), "");
    // The caption is the configured display name, not the package name "BlackJack", and the three
    // leading blanks belong to it.
    EXPECT_EQ(textOf(shown.entryControls(0).button()), "   Blackjack");

    // The buttons stand one below the other inside the menu panel, which is as wide as its
    // widest category and fits on the screen.
    const zvt::BoxContainer& panel = shown.menuPanel();
    EXPECT_TRUE(panel.isShowing());
    EXPECT_LE(panel.getHeight(), zvt::Frame::kHeight);
    // Each button is measured in screen coordinates, because its own position counts from the
    // container it sits in. A button may begin where the one above ends, but not higher; the first
    // is merely held to the top of the screen.
    std::int32_t previousBottom = 0;
    for (std::size_t i = 0; i < catalogue.entries().size(); ++i) {
        const zvt::Button& button = shown.entryControls(i).button();
        const zvt::Point onScreen = button.toScreen({0, 0});
        EXPECT_GE(onScreen.y, previousBottom) << i;
        previousBottom = onScreen.y + button.getHeight();
    }
    // Taken from the panel's top edge, the bottom of the last button must still lie within the
    // panel.
    EXPECT_LE(previousBottom - panel.toScreen({0, 0}).y, panel.getHeight());
    // This is the connection's host, not the menu's own one in menuHost, so it shows that
    // connecting and listing raised no box there.
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(MenuTest, PackagesTheConfigurationDisablesOrTheServerDoesNotOfferStayOut)
{
    // The lines have to be in the store before openMenu() builds the menu. Craps and Sicbo are
    // switched off, BlackJack_disabled has an offered code but a name that rules it out, and Keno
    // has a code that the server does not list.
    menutest::loadConfiguration("MainMenu.disable.Craps=true\n"
                                "MainMenu.elbasid.Sicbo=1\n"
                                "main.packages(14).package.NAME=BlackJack_disabled\n"
                                "main.packages(14).package.CODE=1\n"
                                "main.packages(14).package.TYPE=TABLE\n"
                                "main.packages(15).package.NAME=Keno\n"
                                "main.packages(15).package.CODE=8\n"
                                "main.packages(15).package.TYPE=LOTTERY\n");
    connect();
    const tabrina::GameCatalogue& catalogue = openMenu().catalogue();
    const std::vector<std::string> names = namesOf(catalogue);
    for (const char* absent : {"Craps", "Sicbo", "BlackJack_disabled", "Keno"})
        EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
    // Fourteen games without these lines, less Craps and Sicbo, leave 12; the two added packages
    // add nothing.
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(catalogue.categories().size(), 5u) << "roulette still fills the wheel and dice category";
}

TEST_F(MenuTest, WithoutAnyPackageOnlyTheCasinosPanelsShow)
{
    // The count of 0 is merged over the data set, whose lines for the single packages stay in the
    // store and yet give no entry.
    menutest::loadConfiguration("main.packages.elements=0\n");
    connect();
    tabrina::MainMenu& shown = openMenu();
    // openMenu() has already waited for listShown(), so an empty list still counts as shown and
    // does not keep the menu waiting.
    EXPECT_TRUE(shown.catalogue().entries().empty());
    EXPECT_FALSE(shown.menuPanel().isShowing());
    EXPECT_FALSE(shown.isOffered(shown.playButton()));
    EXPECT_TRUE(menuHost->boxes.empty());
}

TEST_F(MenuTest, SelectionShowsTheGamesStateAndDownloadsFollowTheUpdateManager)
{
    connect();
    // The three games are marked as missing after the menu is built but before the messages that
    // bring its list are pumped.
    tabrina::MainMenu& shown = openMenu([](menutest::ScriptedPackages& packages) {
        packages.missing = {"Roulette", "Craps", "Sicbo"};
    });
    zvt::Color installedSelected = 0;
    zvt::Color installed = 0;
    zvt::ConfigManager::getColor("MainMenu", "CONTROLS.BUTTONS_COLORS.INSTALLED_SELECTED.COLOR", installedSelected);
    zvt::ConfigManager::getColor("MainMenu", "CONTROLS.BUTTONS_COLORS.INSTALLED.COLOR", installed);
    // If both colours were the same, the colour checks below would pass whatever the menu did.
    ASSERT_NE(installed, installedSelected);

    click("BlackJack");
    const std::size_t blackjack = *entryNamed("BlackJack");
    EXPECT_EQ(shown.selected(), blackjack);
    // BlackJack is not among the missing packages and so counts as installed: play is offered, and
    // neither download nor progress.
    EXPECT_TRUE(shown.entryControls(blackjack).detailsShown());
    EXPECT_EQ(shown.entryControls(blackjack).button().getTextColor(), installedSelected);
    EXPECT_TRUE(shown.isOffered(shown.playButton()));
    EXPECT_FALSE(shown.isOffered(shown.downloadButton()));
    EXPECT_FALSE(shown.isOffered(shown.progressBar()));

    // A game that is not installed offers its download; the previous one goes back.
    click("Roulette");
    EXPECT_FALSE(shown.entryControls(blackjack).detailsShown());
    EXPECT_EQ(shown.entryControls(blackjack).button().getTextColor(), installed);
    EXPECT_FALSE(shown.isOffered(shown.playButton()));
    EXPECT_TRUE(shown.isOffered(shown.downloadButton()));

    // The scripted packages accept the request and queue Roulette, which is why the progress bar
    // takes the place of the download button.
    clickControl(shown.downloadButton());
    EXPECT_EQ(packages->started, (std::vector<std::string>{"Roulette"}));
    EXPECT_TRUE(shown.isOffered(shown.progressBar()));
    EXPECT_FALSE(shown.isOffered(shown.downloadButton()));
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // these words and leaves the rest free.
    EXPECT_EQ(textOf(shown.progressBar()).rfind("Queued for download", 0), 0u);
    // The click goes straight to the button's listeners although the button is no longer on offer,
    // so the menu itself has to turn the second request down.
    clickControl(shown.downloadButton());
    EXPECT_EQ(packages->started.size(), 1u) << "a queued package is not asked for again";

    notify(UpdateCode::PackageDownloadProgress, "Roulette", 40);
    EXPECT_EQ(textOf(shown.progressBar()).rfind("Downloading... ", 0), 0u);
    EXPECT_EQ(shown.progressBar().getValue(), 40.0F);

    // Another package's progress is kept for when it is selected.
    packages->queued.insert("Craps");
    // Unpacking at 50 is stored in the Craps entry as 100 + 50 = 150, while the bar goes on
    // showing the selected Roulette.
    notify(UpdateCode::PackageUnpackProgress, "Craps", 50);
    EXPECT_EQ(shown.progressBar().getValue(), 40.0F);
    EXPECT_EQ(shown.catalogue().entries()[*entryNamed("Craps")].progress.value(), 150);

    // The package has to count as installed before the notice goes out, because the play button is
    // checked right after it with no further step in between.
    packages->install("Roulette");
    notify(UpdateCode::PackageReady, "Roulette", 0);
    EXPECT_TRUE(shown.isOffered(shown.playButton()));
    EXPECT_FALSE(shown.isOffered(shown.progressBar()));
    // Roulette is still selected, so its button takes the colour for installed and selected games
    // without another click.
    EXPECT_EQ(shown.entryControls(*entryNamed("Roulette")).button().getTextColor(), installedSelected);

    // Selecting Craps brings up the value kept above: 150 reads as unpacking at 50 percent.
    click("Craps");
    EXPECT_TRUE(shown.isOffered(shown.progressBar()));
    EXPECT_EQ(textOf(shown.progressBar()).rfind("Unpacking... ", 0), 0u);
    EXPECT_EQ(shown.progressBar().getValue(), 50.0F);

    // A failure cancels what is still queued and offers the download again.
    notify(UpdateCode::Failed, "Craps", 0);
    // Craps was still queued, so the menu cancels it; that takes it out of the queue, and the
    // download can be offered again.
    EXPECT_EQ(packages->cancelled, (std::vector<std::string>{"Craps"}));
    EXPECT_TRUE(shown.isOffered(shown.downloadButton()));
    EXPECT_FALSE(shown.isOffered(shown.progressBar()));
    EXPECT_FALSE(shown.isOffered(shown.playButton()));

    // Notices the menu has no business with change nothing.
    for (const UpdateCode code : {UpdateCode::PackageDownloadStarts, UpdateCode::Cancelled, UpdateCode::BaseFinished})
        notify(code, "Craps", 77);
    EXPECT_TRUE(shown.isOffered(shown.downloadButton()));
    // The failure put the 150 back to 0, and the 77 of the three notices was not stored.
    EXPECT_EQ(shown.catalogue().entries()[*entryNamed("Craps")].progress.value(), 0);
}

TEST_F(MenuTest, ADoubleClickPlaysAnInstalledGameAndDownloadsAMissingOneOnlyWhenItCanBeQueued)
{
    connect();
    // With refuseDownloads set, a request is written down but not queued, which lets the test tell
    // asking from succeeding.
    tabrina::MainMenu& shown = openMenu([](menutest::ScriptedPackages& packages) {
        packages.missing = {"Sicbo", "Craps"};
        packages.refuseDownloads = true;
    });
    click("Craps", zvt::DOUBLE_CLICK);
    // The double click did ask for the download; it was the answer that was no.
    EXPECT_EQ(packages->started, (std::vector<std::string>{"Craps"}));
    EXPECT_TRUE(shown.isOffered(shown.downloadButton())) << "not queued: the download stays on offer";
    // The player is told why nothing happens, from the double click and from the button alike.
    ASSERT_EQ(menuHost->boxes.size(), 1u);
    EXPECT_EQ(menuHost->boxes[0].kind, tabrina::MenuHost::kOkBox);
    EXPECT_NE(menuHost->boxes[0].text.find("does not download games"), std::string::npos) << menuHost->boxes[0].text;
    // Each refused attempt brings its own message, so the second one raises the count to 2.
    clickControl(shown.downloadButton());
    EXPECT_EQ(menuHost->boxes.size(), 2u);
    packages->refuseDownloads = false;
    // Requests are accepted again, so the same double click on a missing game now queues it and
    // shows its progress.
    click("Sicbo", zvt::DOUBLE_CLICK);
    EXPECT_TRUE(shown.isOffered(shown.progressBar()));
    // Neither double click has loaded a module: a missing game is downloaded, not started.
    EXPECT_EQ(loader.top(), nullptr);

    // Roulette is not in the missing set, so here the double click loads it at once.
    click("Roulette", zvt::DOUBLE_CLICK);
    ASSERT_NE(loader.find("Roulette"), nullptr);
}

TEST_F(MenuTest, PlayLoadsTheGameOverTheMenuWhichShowsAgainWhenTheGameLeavesAndLeavingTheMenuShowsTheLogin)
{
    // The factory below captures nothing and reaches the fixture through this static pointer,
    // which is set again on every run of the test.
    static MenuTest* fixture = nullptr;
    fixture = this;
    registry.add(kMenuName, [](tabrina::ParameterSet&) -> std::unique_ptr<tabrina::GameContainer> {
        return std::make_unique<tabrina::MainMenu>(kMenuName, fixture->connection, fixture->services());
    });
    connect();
    // Here the loader owns the menu and the fixture's own `menu` stays empty. click(),
    // entryNamed() and openMenu() work through that member, so this test handles the loaded menu
    // directly.
    ASSERT_TRUE(loader.loadModule(kMenuName, parameters));
    auto* loaded = dynamic_cast<tabrina::MainMenu*>(loader.find(kMenuName));
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return loaded->listShown(); }));
    EXPECT_EQ(frame->root().visibleScreen(), loaded);

    const std::size_t blackjack = *loaded->catalogue().entriesNamed("BlackJack").begin();
    zvt::Button& select = loaded->entryControls(blackjack).button();
    select.click(zvt::ClickSide::Left);
    ASSERT_TRUE(loaded->isOffered(loaded->playButton()));
    // playButton() gives a const reference, and clicking changes the button, hence the cast.
    const_cast<zvt::Button&>(loaded->playButton()).click(zvt::ClickSide::Left);
    auto* game = dynamic_cast<menutest::TestGame*>(loader.find("BlackJack"));
    ASSERT_NE(game, nullptr);
    // The game was chosen by the player, so no SAVED_GAME parameter came with it.
    EXPECT_EQ(game->savedGame(), std::nullopt);
    // The name of the game travels in the NAME parameter, from which TestGame::create() names the
    // module.
    EXPECT_EQ(loaded->parameters().text("NAME"), "BlackJack");
    EXPECT_EQ(frame->root().visibleScreen(), game);
    EXPECT_FALSE(loaded->isShowing());

    game->leave();
    // leave() only asks for the unloading; the loader does it from a timer, so the game is gone
    // after the timers have run and not before.
    runTimers(100);
    EXPECT_EQ(menutest::TestGame::gone, 1);
    EXPECT_EQ(frame->root().visibleScreen(), loaded);
    EXPECT_TRUE(loaded->isShowing());

    // The local server ends with the menu.
    loaded->leave();
    runTimers(100);
    EXPECT_EQ(loader.find(kMenuName), nullptr);
    // The login screen was pushed first and lies at the bottom of the stack, so it shows once game
    // and menu are gone.
    EXPECT_EQ(frame->root().visibleScreen(), &loginScreen);
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(MenuTest, OnlyRealPlayAsksForASavedRound)
{
    connect();
    openMenu();
    // Gives a query time to go out and its answer time to come back; without the wait and the
    // pump, an empty log would prove little.
    runTimers(50);
    connection.pumpEvents();
    EXPECT_FALSE(serverLog.saw(tabrina::SavedRound::kType));
    // The first menu has to go before the second connection, or it would still be listening when
    // play turns real.
    menu.reset();

    ASSERT_TRUE(connection.connect(zvt::MMSManager::kForFunMode));
    // The connection is still the one to the local server; just the play mode says real, and that
    // is what makes the menu ask.
    connection.setPlayMode(zvt::PlayMode::ForReal);
    openMenu();
    // The local server refuses the query it does not know; a refusal is no saved round.
    ASSERT_TRUE(pumpUntil([&] { return serverLog.saw(tabrina::SavedRound::kType); }));
    EXPECT_TRUE(menuHost->boxes.empty());
    EXPECT_EQ(loader.top(), nullptr);
}

// Closing the menu in real play tells every listener that the player left the casino (a
// local log-out); the link itself stays up.
TEST_F(MenuTest, ClosingInRealPlayTellsTheListenersAndKeepsTheLink)
{
    // Listens on the same connection as the menu and is registered before connect(), so it sees
    // the whole session. It keeps type and status, not the message, which it is merely lent for
    // the call.
    struct Recorder : zvt::MMSListener {
        using zvt::MMSListener::MMSListener;
        void handleMMSEvent(const mms::MMSIncomingMessage& message) override
        {
            seen.emplace_back(message.getType(), message.getStatus());
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> seen;
    } recorder(connection);
    connect();
    connection.setPlayMode(zvt::PlayMode::ForReal);
    openMenu();
    // Destroying the menu is what closes it; the log-out has to reach the recorder during this
    // call, as nothing is pumped afterwards.
    menu.reset();
    const std::pair<std::int32_t, std::int32_t> logout{mms::VEXO_Logout, mms::STATUS_ACK};
    // The greeting and the game list are recorded too, so the log-out is searched for instead of
    // expected at a fixed place.
    EXPECT_NE(std::find(recorder.seen.begin(), recorder.seen.end(), logout), recorder.seen.end());
    EXPECT_TRUE(connection.isConnected());
}

TEST_F(MenuTest, ASavedRoundLeadsIntoItsGame)
{
    connect();
    connection.setPlayMode(zvt::PlayMode::ForReal);
    tabrina::MainMenu& shown = openMenu([](menutest::ScriptedPackages& packages) { packages.missing = {"RozurIvira"}; });

    // Installed: told, then loaded to finish the round.
    shown.handleMMSEvent(menutest::savedRoundAnswer(1, 7, 4711));
    // The answer is handed to the menu directly, since the local server refuses the query.
    // Variation 1 of code 7 is ZozeruRazozada, which is installed.
    ASSERT_EQ(menuHost->boxes.size(), 1u);
    EXPECT_EQ(menuHost->boxes[0].kind, tabrina::MenuHost::kOkBox);
    EXPECT_NE(menuHost->boxes[0].text.find("ZozeruRazozada"), std::string::npos);
    EXPECT_NE(menuHost->boxes[0].text.find("4711"), std::string::npos);
    auto* game = dynamic_cast<menutest::TestGame*>(loader.find("ZozeruRazozada"));
    ASSERT_NE(game, nullptr);
    // The 1 marks a saved game and is not the variation: RozurIvira, with variation 3, gets the
    // same 1 below.
    EXPECT_EQ(game->savedGame(), 1);
    // Clears the loaded game away, so that what the next answer does is not mixed up with it.
    loader.unloadAll();

    // Unknown to this menu: told with the round number, then the client starts again.
    shown.handleMMSEvent(menutest::savedRoundAnswer(2, 7, 42));
    // No package has variation 2 of code 7, so the menu has no name to show and gives the round
    // number, padded to six digits: 42 becomes 000042.
    ASSERT_EQ(menuHost->boxes.size(), 2u);
    EXPECT_NE(menuHost->boxes[1].text.find("disabled or otherwise unavailable"), std::string::npos);
    EXPECT_NE(menuHost->boxes[1].text.find("Round ID #000042"), std::string::npos);
    EXPECT_EQ(menuHost->restarts, 1);

    // Not installed, and the player will not download it: the client ends.
    menuHost->answers = {7};
    shown.handleMMSEvent(menutest::savedRoundAnswer(3, 7, 9));
    // The scripted 7 is not the yes answer, so it counts as a refusal and no download is asked
    // for.
    ASSERT_EQ(menuHost->boxes.size(), 3u);
    EXPECT_EQ(menuHost->boxes[2].kind, tabrina::MenuHost::kYesNoBox);
    EXPECT_EQ(menuHost->exits, 1);
    EXPECT_FALSE(shown.savedDownloadPending());

    // Agreed: the download starts, clicks are ignored, and the game opens once it is ready.
    menuHost->answers = {tabrina::MenuHost::kYesAnswer};
    shown.handleMMSEvent(menutest::savedRoundAnswer(3, 7, 9));
    // The yes queues RozurIvira but loads nothing yet; the menu remembers that it is waiting.
    EXPECT_TRUE(shown.savedDownloadPending());
    EXPECT_EQ(packages->started, (std::vector<std::string>{"RozurIvira"}));
    // The same answer arriving again must neither ask nor download a second time.
    shown.handleMMSEvent(menutest::savedRoundAnswer(3, 7, 9));
    EXPECT_EQ(menuHost->boxes.size(), 4u) << "no second question while the download is pending";
    click("BlackJack");
    // Nothing has been selected in this test, and the click on BlackJack is dropped while the
    // saved game is awaited.
    EXPECT_EQ(shown.selected(), std::nullopt);
    // Installed first, announced second: the notice alone has to end the waiting and load the
    // game, without a click.
    packages->install("RozurIvira");
    notify(UpdateCode::PackageReady, "RozurIvira", 0);
    EXPECT_FALSE(shown.savedDownloadPending());
    game = dynamic_cast<menutest::TestGame*>(loader.find("RozurIvira"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->savedGame(), 1);
    // Restart and exit still stand at the counts from the two earlier answers, so finishing this
    // round added neither.
    EXPECT_EQ(menuHost->restarts, 1);
    EXPECT_EQ(menuHost->exits, 1);
}

// The lobby as the player sees it, saved for a look: the list has slid to the left, blackjack
// is selected and offered for play.
TEST_F(MenuTest, TheLobbyIsPaintedAsAPicture)
{
    // The callback answers 1 to whatever it is asked, so no message can hold up the test.
    zvt::HUDManager huds(connection, frame->root(), [](std::int32_t, std::string_view) { return 1; });
    connect();
    tabrina::MainMenu& shown = openMenu();
    huds.select(zvt::HUDKind::TableGame, &shown);
    // For fun the menu has the HUD show the play-money balance at once.
    EXPECT_TRUE(pumpUntil([&] { return huds.balance().total() > 0; }));
    // Home is where the panel comes to rest. It must still stand to the right of it here, or the
    // slide would already be over and the next wait would show nothing.
    const zvt::Point home = shown.menuPanel().getHome();
    // The list fades in at the centre, then slides to the left edge.
    EXPECT_GT(shown.menuPanel().getX(), home.x);
    EXPECT_TRUE(runTimersUntil([&] { return shown.menuPanel().getX() == home.x; }));
    EXPECT_FLOAT_EQ(shown.menuPanel().getConstantAlpha(), 1.0F);
    click("BlackJack");
    // The play button slides in as well; waiting for its home keeps it from being caught halfway.
    EXPECT_TRUE(runTimersUntil([&] { return shown.playButton().getLocation() == shown.playButton().getHome(); }));
    // Reaching its place does not end the button's fade, so the timers run for one more fade time.
    runTimers(tabrina::MainMenu::kButtonFadeMs);
    // Painted once more by hand, so that the picture shows the state after the last timer tick.
    frame->requestRepaint();
    frame->present();
    const std::string picture = std::string(MENU_TEST_OUTPUT) + "/mainmenu.png";
    ASSERT_TRUE(frame->saveScreenshot(picture));
    // The test asks no more than that a picture was written; how it looks is for a person to
    // judge.
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
}

}  // namespace
