// The login screen: for fun against the real local game server up to the main menu, and for
// real against a casino server on the loopback interface over TLS with a certificate made
// for the test - accepted, refused and silent.
#include "ScreenFixture.h"

#include "NetFixture.h"
#include "ScriptedPeer.h"

#include "gui/InputText.h"
#include "gui/Label.h"
#include "gui/ProgressBar.h"
#include "login/Login.h"
#include "login/RememberedLogin.h"
#include "start/ClientApplication.h"
#include "start/GameContainer.h"
#include "start/ModuleLoader.h"
#include "start/ModuleRegistry.h"
#include "start/ParameterSet.h"
#include "update/UpdateManager.h"

#include "MMSIncomingMessage.h"
#include "MessageTypes.h"
#include "base/TimerService.h"
#include "gui/Button.h"
#include "platform/ManualClock.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>

namespace {

using logintest::findNamed;
using logintest::isShown;
using nettest::PeerTransport;
using nettest::ScriptedPeer;
using tabrina::Login;

// Clicks the login screen's named controls as a player would, then checks which panels show, what
// the server received, and when the main menu is made. The fixture joins screen, connection,
// timers and module loader; message boxes and exits come back through callbacks that only record
// them. Network progress needs pumpUntil, while time-outs need advance, which moves a manual
// clock, so waiting for one never runs into the other. Real-play tests create the peer first, put
// its port into the configuration, and only then build the login.
constexpr const char* kUser = "alice";
constexpr const char* kPassword = "Secret-Pass-4711";
// In milliseconds of the manual clock: it is written to the configuration as the connect time-out
// and used again as the argument of advance, so the two agree.
constexpr std::int32_t kTimeout = 2000;

// At file level because makeMenu is registered as a plain function and has no fixture to count in.
// It must be reset wherever a test starts counting afresh.
int mainMenusMade = 0;

// Takes the main menu's place: it counts its constructions and agrees to be left at once, so
// unloading it needs no player and no server.
class MenuDouble : public tabrina::GameContainer {
public:
    explicit MenuDouble(std::string_view name) : GameContainer(name, "https://help/") { ++mainMenusMade; }
    bool mayLeave() override { return true; }
    void leave() override {}
};

std::unique_ptr<tabrina::GameContainer> makeMenu(tabrina::ParameterSet& parameters)
{
    return std::make_unique<MenuDouble>(parameters.text("NAME"));
}

// What the scripted casino server saw of the login message.
struct SeenLogin {
    // The numbers start at -1 because 0 is an expected value for two of them; a login that was
    // never parsed then fails the checks.
    std::int32_t casinoId = -1;
    std::int32_t systemKind = -1;
    std::string user;
    std::string password;
    std::int32_t installerCode = -1;
    std::string language;
};

// Walks the parts by their length words and fills the fields by position. A first part of four
// bytes has its length at 16 and its bytes at 20 to 23, so the next length is read at 24.
SeenLogin parseLogin(const std::vector<std::uint8_t>& frame)
{
    // Frame: length, type, status, part count, then (length, bytes) per part.
    std::vector<mms::Bytes> parts;
    // Four header words of four bytes each come before the first part.
    std::size_t at = 16;
    while (at + 4 <= frame.size()) {
        const auto length = static_cast<std::size_t>(nettest::wordAt(frame, at));
        parts.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           frame.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
        at += 4 + length;
    }
    // A text part carries one byte after its text, which is cut off here: "alice" arrives as six
    // bytes. An empty part has nothing to cut and gives an empty string.
    const auto text = [](const mms::Bytes& part) { return std::string(part.begin(), part.end() - (part.empty() ? 0 : 1)); };
    SeenLogin seen;
    // Any other part count leaves the defaults, so that the indexing below never goes past the end
    // of the parts.
    if (parts.size() != 6)
        return seen;
    seen.casinoId = nettest::wordAt(parts[0], 0);
    seen.systemKind = nettest::wordAt(parts[1], 0);
    seen.user = text(parts[2]);
    seen.password = text(parts[3]);
    seen.installerCode = nettest::wordAt(parts[4], 0);
    seen.language = text(parts[5]);
    return seen;
}

// The greeting that the client waits for in real play before it shows the credentials form or,
// with auto login, sends the login. It is already a complete frame, hence sendRaw in the scripts.
mms::Bytes hello()
{
    mms::MMSOutgoingMessage message(mms::MMS_Hello, mms::STATUS_REQUEST);
    message.writeString(mms::HELLO_TEXT);
    return message.toFrame();
}

class LoginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        certificates = std::filesystem::temp_directory_path() / ("login_tls_" + std::to_string(::getpid()));
        std::filesystem::create_directories(certificates);
        // Made once for the suite, as all the scripted peers can share one certificate.
        certificate = nettest::makeTestCertificate(certificates.string());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(certificates); }

    LoginTest()
        : timers(clock),
          connection(host, timers, (copy.path() / "kelvary").string()),
          loader(registry, timers, [this](std::string_view text) { notices.emplace_back(text); })
    {
        // Each test gets a new fixture, but the counter lives as long as the process.
        mainMenusMade = 0;
        registry.add("MainMenu", &makeMenu);
        zvt::ConfigManager::load("login");
    }
    ~LoginTest() override
    {
        // Disconnecting comes first so that no message reaches modules or a screen being taken
        // down. The login is destroyed by hand while its configuration is still loaded and the
        // vectors its callbacks fill still exist.
        connection.disconnect();
        loader.unloadAll();
        login.reset();
        zvt::ConfigManager::unload("login");
    }

    // A real-money installation whose remote server is the scripted one.
    void configureRealPlay(std::uint16_t port)
    {
        // A casino id other than 0 is what brings up the choice of play mode. The peer's own
        // certificate is also given as the CA file, which lets the client verify a certificate no
        // public authority has signed.
        logintest::loadConfiguration("CASINO.ID=7\nMAIN.MMS.ConnectTIMEOUT=" + std::to_string(kTimeout) +
                                     "\nMAIN.MMS.REAL.host=localhost\nMAIN.MMS.REAL.port=" + std::to_string(port) +
                                     "\nMAIN.MMS.REAL.SSL=true\nMAIN.MMS.REAL.CAFILE=" + certificate.certificate + "\n");
    }

    void makeLogin(tabrina::UpdateManager* updates = nullptr)
    {
        // The message box callback returns at once instead of waiting for a player, and leaves its
        // text in `boxes`. Without an update manager the casino link goes on to the connection
        // with no update check before it.
        login = std::make_unique<Login>(
            "login", Login::Services{
                         .connection = connection,
                         .timers = timers,
                         .updates = updates,
                         .messageBox = [this](std::int32_t, std::string_view text) {
                             boxes.emplace_back(text);
                             return 1;
                         },
                         .exitClient = [this] { ++exits; },
                         .directory = copy.path(),
                     });
    }

    template <typename T = zvt::Button>
    T& control(std::string_view name)
    {
        // Looks for name and type together. A control that is absent or of another type throws
        // with its name, which the test framework reports as a failure of that test, instead of a
        // null reference bringing down the whole run.
        T* found = findNamed<T>(*login, name);
        if (found == nullptr)
            throw std::runtime_error("no control " + std::string(name));
        return *found;
    }
    void click(std::string_view name) { control(name).click(zvt::ClickSide::Left); }

    bool pumpUntil(const std::function<bool()>& done) { return nettest::pumpUntil(connection, done); }
    void advance(std::int32_t milliseconds)
    {
        // Moves in steps of 50 ms with a tick after each, so timers fire near their due time and
        // in order. Amounts are rounded up to a full step: 120 would advance 150.
        for (std::int32_t passed = 0; passed < milliseconds; passed += 50) {
            clock.advance(50);
            timers.tick();
        }
    }
    // Enters the casino, chooses real play and waits for the credentials form.
    void reachCredentials()
    {
        makeLogin();
        click("login.links.casino");
        ASSERT_TRUE(isShown(&control<zvt::Component>("login.selectgamemode")));
        click("login.selectgamemode.real");
        // The form comes only after the server's greeting, so the peer's script has to send
        // hello() for this to succeed.
        ASSERT_TRUE(pumpUntil([&] { return isShown(&control<zvt::Component>("Login.usernameAndPassword")); }));
    }
    void typeCredentials(std::string_view user, std::string_view password)
    {
        control<zvt::InputText>("Login.usernameAndPassword.username").setText(user);
        control<zvt::InputText>("Login.usernameAndPassword.password").setText(password);
    }
    std::unique_ptr<ScriptedPeer> peer(ScriptedPeer::Script script)
    {
        // Scripts capture locals of the test by reference, so those locals must be declared before
        // the peer and thus be destroyed after it.
        return std::make_unique<ScriptedPeer>(PeerTransport::Tls, certificate.certificate, certificate.key, std::move(script));
    }
    std::filesystem::path rememberedFile() const { return copy.path() / tabrina::RememberedLogin::kFileName; }

    static inline std::filesystem::path certificates;
    static inline nettest::TestCertificate certificate;
    // The order of the members matters. The working copy comes first because it changes the
    // current directory before the screen opens the log and loads configurations, and it is
    // destroyed last, after the log is closed. The connection and the loader take references to
    // the members declared above them.
    logintest::WorkingCopy copy;
    logintest::ScreenEnvironment screen;
    zvt::platform::ManualClock clock;
    zvt::TimerService timers;
    nettest::RecordingHost host;
    zvt::MMSManager connection;
    tabrina::ModuleRegistry registry;
    tabrina::ModuleLoader loader;
    std::unique_ptr<Login> login;
    std::vector<std::string> notices;
    std::vector<std::string> boxes;
    int exits = 0;
};

TEST_F(LoginTest, ForFunTheCasinoLinkStartsTheLocalServerAndItsGreetingLoadsTheMainMenu)
{
    makeLogin();
    EXPECT_TRUE(isShown(&control<zvt::Component>("Login.gamepanel")));
    EXPECT_FALSE(isShown(&control<zvt::Component>("login.selectgamemode")));
    // The installation has no real-money casino (casino id 0): no mode choice, no user name.
    click("login.links.casino");
    EXPECT_FALSE(isShown(&control<zvt::Component>("login.selectgamemode")));
    // Already true when the click returns, without pumping; only the menu has to wait for the
    // local server's greeting to come in.
    EXPECT_TRUE(connection.isConnected());
    EXPECT_EQ(connection.playMode(), zvt::PlayMode::ForFun);
    ASSERT_TRUE(pumpUntil([] { return mainMenusMade == 1; }));
    EXPECT_NE(loader.find("MainMenu"), nullptr);
    EXPECT_FALSE(isShown(&control<zvt::Component>("Login.usernameAndPassword")));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(notices.empty());
}

// Hands the updater's notifications to the screens as the client does.
class NotificationForwarder : public tabrina::UpdateListener {
public:
    explicit NotificationForwarder(zvt::MMSManager& connection) : connection_(connection) {}
    void onUpdateNotification(const tabrina::UpdateNotification& notification) override
    {
        // Posted into the connection, so the login screen handles it as an event like those from
        // the network.
        tabrina::ClientApplication::postUpdateNotification(connection_, notification);
    }

private:
    // Held by reference: the connection must outlive the forwarder.
    zvt::MMSManager& connection_;
};

TEST_F(LoginTest, TheUpdateCheckRunsBeforeTheLocalServerStartsAndItsEndConnects)
{
    // The working copy does not link this file. It is copied instead of linked so that a write to
    // it cannot reach the shared data set.
    std::filesystem::copy_file(std::filesystem::path(CASINO_RUNTIME_DIR) / "manifest.txt", copy.path() / "manifest.txt");
    // No download server answers at the default address of a missing "setup.dat".
    logintest::loadConfiguration("CASINO.update=true\n");
    tabrina::UpdateManager updates(copy.path());
    ASSERT_TRUE(updates.initialize());
    makeLogin(&updates);
    click("login.links.casino");
    EXPECT_TRUE(isShown(&control<zvt::Component>("login.waitpanel")));
    EXPECT_EQ(control<zvt::Label>("login.pleasewait").getText(), "Checking for updates...");
    EXPECT_FALSE(connection.isConnected());
    NotificationForwarder forwarder(connection);
    ASSERT_TRUE(pumpUntil([&] {
        // The updater's results are collected inside the wait condition, so each round hands over
        // what has arrived and the connection can then pass it to the screen. Without this call
        // the end of the check would never reach the login.
        updates.deliverNotifications(forwarder);
        return mainMenusMade == 1;
    }));
    EXPECT_FALSE(isShown(&control<zvt::Component>("login.waitpanel")));
    EXPECT_EQ(connection.playMode(), zvt::PlayMode::ForFun);
    updates.shutdown();
    // The configuration store does not belong to the fixture, so the switch is put back for the
    // tests that follow.
    logintest::loadConfiguration("CASINO.update=false\n");
}

TEST_F(LoginTest, DownloadNotificationsDriveTheProgressPanel)
{
    makeLogin();
    // Posts what the updater would report, so the panel can be driven through a whole download
    // with no updater running. The value is the bar's position: 40 gives 40.0.
    const auto post = [&](tabrina::UpdateCode code, std::int32_t value) {
        tabrina::ClientApplication::postUpdateNotification(connection, {code, tabrina::UpdateNotification::kBaseItem, value});
    };
    zvt::Component& panel = control<zvt::Component>("login.downloadpanel");
    zvt::ProgressBar& bar = control<zvt::ProgressBar>("login.controls.progressbar");
    post(tabrina::UpdateCode::BaseDownloadStarts, 0);
    EXPECT_TRUE(isShown(&panel));
    EXPECT_FALSE(isShown(&control("login.downloadpanel.cancel"))) << "no connection waits for it";
    post(tabrina::UpdateCode::BaseDownloadProgress, 40);
    EXPECT_FLOAT_EQ(bar.getValue(), 40.0F);
    post(tabrina::UpdateCode::BaseUnpackProgress, 70);
    EXPECT_FLOAT_EQ(bar.getValue(), 70.0F);
    // Local event 4 brings the restart message, which the callback records instead of showing.
    connection.postLocalEvent(4, {});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "The casino has been updated and must restart now.");
    post(tabrina::UpdateCode::BaseFinished, 0);
    EXPECT_FALSE(isShown(&panel));
    EXPECT_FALSE(connection.isConnected()) << "nobody asked to enter the casino";
}

TEST_F(LoginTest, AnAcceptedLoginSendsTheCredentialsLoadsTheMenuAndRemembersOnlyWhenAsked)
{
    // The order of the rounds matters: the second starts from the file the first one stored, which
    // lets it check both the filled form and the removal of that file.
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        mainMenusMade = 0;
        // The script runs on the peer's side while the test pumps, so `seen` is shared between
        // threads and guarded.
        std::mutex lock;
        SeenLogin seen;
        auto server = peer([&](ScriptedPeer::Link& link) {
            link.sendRaw(hello());
            const auto frame = link.receiveFrame();
            if (!frame)
                return;
            {
                const std::lock_guard<std::mutex> guard(lock);
                seen = parseLogin(*frame);
            }
            // The login is recorded before it is acknowledged. Once the menu has loaded, `seen` is
            // therefore complete.
            link.send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_ACK));
            // Keeps the link open until the client disconnects; returning here would end the
            // conversation while the test still needs it.
            while (link.receiveFrame()) {
            }
        });
        configureRealPlay(server->port());
        reachCredentials();
        // The second time the form is filled from the login remembered the first time.
        zvt::Button& rememberSwitch = control("Login.usernameAndPassword.remember");
        // In the first round no file exists and the switch is off, the opposite of `remember`
        // being true. In the second the stored login has turned it on while `remember` is false.
        EXPECT_EQ(rememberSwitch.isToggled(), !remember);
        EXPECT_EQ(control<zvt::InputText>("Login.usernameAndPassword.username").getText(), remember ? "" : kUser);
        typeCredentials(kUser, kPassword);
        // A click flips the switch, so it is clicked only when its state differs from the wanted
        // one.
        if (rememberSwitch.isToggled() != remember)
            click("Login.usernameAndPassword.remember");
        click("Login.usernameAndPassword.ok");
        EXPECT_FALSE(isShown(&control<zvt::Component>("Login.usernameAndPassword")));
        EXPECT_TRUE(isShown(&control<zvt::Component>("login.waitpanel")));
        ASSERT_TRUE(pumpUntil([] { return mainMenusMade == 1; }));
        EXPECT_TRUE(connection.realLogonDone());
        EXPECT_TRUE(isShown(&control<zvt::Component>("login.selectgamemode")));
        {
            const std::lock_guard<std::mutex> guard(lock);
            EXPECT_EQ(seen.casinoId, 7);
            EXPECT_EQ(seen.systemKind, 0);
            EXPECT_EQ(seen.user, kUser);
            EXPECT_EQ(seen.password, kPassword);
            EXPECT_EQ(seen.installerCode, 0) << "no setup.dat";
            EXPECT_EQ(seen.language, "en");
        }
        if (remember) {
            struct stat status {};
            ASSERT_EQ(::stat(rememberedFile().c_str(), &status), 0);
            // The mask leaves the permission bits; 0600 means that only the owner may read and
            // write.
            EXPECT_EQ(status.st_mode & 0777, 0600u);
            std::ifstream in(rememberedFile());
            const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The password must not stand in the file as plain text, though load() below has to
            // get it back.
            EXPECT_EQ(stored.find(kPassword), std::string::npos);
            const auto credentials = tabrina::RememberedLogin(rememberedFile()).load();
            ASSERT_TRUE(credentials.has_value());
            EXPECT_EQ(credentials->password, kPassword);
        } else {
            EXPECT_FALSE(std::filesystem::exists(rememberedFile())) << "a login not to be remembered removes the old one";
        }
        // Real play again after the logon goes straight to the menu.
        loader.unloadModule("MainMenu");
        advance(100);
        click("login.selectgamemode.real");
        // The count rises during the click itself, with no pumping in between, so no second login
        // was exchanged with the server.
        EXPECT_EQ(mainMenusMade, 2);
        // Must come before join(): the script's receive loop ends only when the link does, and
        // join() would otherwise wait for it.
        connection.disconnect();
        server->join();
        loader.unloadAll();
        advance(100);
        // Destroyed here because makeLogin builds the new screen before its assignment releases
        // the old one, and two login screens would exist for a moment.
        login.reset();
    }
    std::ifstream log(copy.path() / zvt::Log::kFileName);
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // Proves that the log was written and read; on an empty text the password check below would
    // pass without meaning anything.
    EXPECT_NE(logged.find("Loading login"), std::string::npos);
    EXPECT_EQ(logged.find(kPassword), std::string::npos) << "the password never reaches the log";
}

TEST_F(LoginTest, ARefusedLoginReturnsToTheFormAndAnEmptyPasswordSendsNothing)
{
    // Atomic because the peer's script counts while the test's own thread reads.
    std::atomic<int> logins{0};
    auto server = peer([&](ScriptedPeer::Link& link) {
        link.sendRaw(hello());
        while (const auto frame = link.receiveFrame()) {
            if (nettest::frameType(*frame) == mms::VEXO_Login) {
                ++logins;
                link.send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_NAK));
            }
        }
    });
    configureRealPlay(server->port());
    reachCredentials();
    typeCredentials(kUser, "");
    click("Login.usernameAndPassword.ok");
    EXPECT_TRUE(isShown(&control<zvt::Component>("Login.usernameAndPassword")));

    typeCredentials(kUser, kPassword);
    // Remembering is asked for here so that the later check means something: a refused login must
    // leave no file even then.
    click("Login.usernameAndPassword.remember");
    // Enter in a field acts as ok.
    zvt::InputText& password = control<zvt::InputText>("Login.usernameAndPassword.password");
    zvt::Event enter;
    enter.type = zvt::TEXT_COMMITTED;
    enter.source = &password;
    login->onEvent(enter);
    // Sending the login hides the form, so its return shows that the refusal has been handled.
    ASSERT_TRUE(pumpUntil([&] { return isShown(&control<zvt::Component>("Login.usernameAndPassword")); }));
    // Counts both attempts: the one with the empty password would have made it 2.
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(mainMenusMade, 0);
    EXPECT_FALSE(connection.realLogonDone());
    EXPECT_FALSE(std::filesystem::exists(rememberedFile()));
    EXPECT_EQ(control<zvt::InputText>("Login.usernameAndPassword.password").getText(), "") << "refilled, nothing remembered";
    EXPECT_TRUE(boxes.empty()) << "a refusal brings no message of its own";
    connection.disconnect();
}

TEST_F(LoginTest, WithAutoLoginTheRememberedCredentialsGoOutRightAfterTheGreeting)
{
    // Stored before the login screen is built, as a client run earlier would have left it.
    ASSERT_TRUE(tabrina::RememberedLogin(rememberedFile()).store({kUser, kPassword}));
    std::mutex lock;
    SeenLogin seen;
    auto server = peer([&](ScriptedPeer::Link& link) {
        link.sendRaw(hello());
        if (const auto frame = link.receiveFrame()) {
            const std::lock_guard<std::mutex> guard(lock);
            seen = parseLogin(*frame);
        }
        link.send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_ACK));
        while (link.receiveFrame()) {
        }
    });
    configureRealPlay(server->port());
    logintest::loadConfiguration("login.autologin=true\n");
    makeLogin();
    click("login.links.casino");
    click("login.selectgamemode.real");
    // No credentials are typed and no ok is clicked, so the menu can come only from the stored
    // login.
    ASSERT_TRUE(pumpUntil([] { return mainMenusMade == 1; }));
    {
        const std::lock_guard<std::mutex> guard(lock);
        EXPECT_EQ(seen.user, kUser);
        EXPECT_EQ(seen.password, kPassword);
    }
    EXPECT_TRUE(std::filesystem::exists(rememberedFile())) << "still asked to be remembered";
    connection.disconnect();
    logintest::loadConfiguration("login.autologin=false\n");
}

TEST_F(LoginTest, ASilentServerTimesOutAfterTheConnectOrTheLogin)
{
    // The first round never greets, so the wait for the greeting runs out; the second greets and
    // then leaves the login unanswered.
    for (const bool greets : {false, true}) {
        SCOPED_TRACE(greets ? "after the login" : "after the connect");
        boxes.clear();
        auto server = peer([&](ScriptedPeer::Link& link) {
            if (greets)
                link.sendRaw(hello());
            // Reading on without answering keeps the link open, so that the client meets silence
            // and not a closed connection.
            while (link.receiveFrame()) {
            }
        });
        configureRealPlay(server->port());
        makeLogin();
        click("login.links.casino");
        click("login.selectgamemode.real");
        EXPECT_TRUE(isShown(&control<zvt::Component>("login.waitpanel")));
        if (greets) {
            ASSERT_TRUE(pumpUntil([&] { return isShown(&control<zvt::Component>("Login.usernameAndPassword")); }));
            typeCredentials(kUser, kPassword);
            click("Login.usernameAndPassword.ok");
        }
        // Pumping does not move the manual clock, so the whole time-out is still ahead. 1900 ms
        // must bring nothing, and the next 200 reach 2100 and pass the 2000 set.
        advance(kTimeout - 100);
        EXPECT_TRUE(boxes.empty());
        advance(200);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "The casino server did not answer in time. Please try again.");
        EXPECT_FALSE(connection.isConnected());
        EXPECT_FALSE(isShown(&control<zvt::Component>("login.waitpanel")));
        EXPECT_TRUE(isShown(&control<zvt::Component>("login.selectgamemode")));
        advance(2 * kTimeout);
        EXPECT_EQ(boxes.size(), 1u) << "the time-out fires once";
        // Needs no disconnect before it, because the time-out has already closed the connection
        // and so ended the script's loop.
        server->join();
        login.reset();
    }
}

TEST_F(LoginTest, AFailedConnectReturnsToTheModeSelection)
{
    // No peer is started; the test relies on nothing listening on port 1 of this machine.
    configureRealPlay(1);
    makeLogin();
    click("login.links.casino");
    click("login.selectgamemode.real");
    ASSERT_TRUE(pumpUntil([&] { return isShown(&control<zvt::Component>("login.selectgamemode")); }));
    EXPECT_FALSE(isShown(&control<zvt::Component>("login.waitpanel")));
    EXPECT_FALSE(connection.isConnected());
    // Twice the time-out passes, so a timer left running by the failed attempt would show up as a
    // message box.
    advance(2 * kTimeout);
    EXPECT_TRUE(boxes.empty()) << "no time-out after a failed connect";
}

}  // namespace
