/*
 * Runs the way from the client's first screen to its main menu. A click on the casino link leads
 * to the mode selection, or straight on when the client offers fun play only; an update check may
 * come first, then the connection. The server's greeting opens the main menu for fun play and the
 * credentials panel for real play, where an accepted logon opens the menu. connectPending_ tells
 * whether a finished check should go on to connect, waiting_ what the wait panel stands for, and
 * sent_ holds the credentials until the answer comes.
 */
#include "login/Login.h"

#include "login/LoginLinks.h"
#include "start/ModuleLoader.h"
#include "start/ParameterSet.h"
#include "start/SystemCheck.h"
#include "update/SetupFile.h"
#include "update/UpdateManager.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "base/TimerService.h"
#include "gui/Animation.h"
#include "gui/Button.h"
#include "gui/EasingCurve.h"
#include "gui/FontManager.h"
#include "gui/Frame.h"
#include "gui/InputText.h"
#include "gui/Label.h"
#include "gui/Picture.h"
#include "gui/ProgressBar.h"
#include "hud/LinkOpener.h"
#include "net/MMSManager.h"

#include "MessageTypes.h"

namespace tabrina {

namespace {

constexpr const char* kSource = "client/shell/Login";
constexpr std::int32_t kOkBox = 0;
// The largest signed 32-bit number. The timeout timers are set with it and end by being killed.
constexpr std::int32_t kForever = 2147483647;
// onTimer() ignores this tick; any other tick of a timeout timer means that the time is up.
constexpr std::int32_t kStartTick = -1;
constexpr std::int32_t kLinkBarSlideId = 4096;
constexpr const char* kTextWideStyle = "zvt.controls.buttons.textwide";
constexpr const char* kFieldStyle = "login.controls.inputtext";
constexpr const char* kPasswordMask = "*";

// kControlDepth is used inside the panels, the others on the screen itself.
enum Depth : std::int32_t { kControlDepth = 1, kGamePanelDepth = 10, kLinkBarDepth = 20, kDialogDepth = 30 };

// The local notifications this screen follows (type 206, the code in part 0).
enum class Notice : std::int32_t {
    DownloadStarts = 0,
    DownloadProgress = 1,
    UnpackProgress = 2,
    RestartNeeded = 4,
    BaseFinished = 8,
    Abandoned = 9,
    Failed = 10,
    ConnectFailed = 11,
    // Also posted by playForReal() itself when no update check starts.
    NothingToUpdate = 15,
};

// A word of a local notification, written in the host's byte order; 0 when it is missing.
std::int32_t hostWord(const mms::MMSIncomingMessage& message, std::size_t part)
{
    // Part 0 carries the notice's code and part 2 the progress value.
    const std::vector<mms::Bytes>& parts = message.parts();
    return part < parts.size() ? zvt::MMSManager::readHostOrderWord(parts[part]) : 0;
}

// Places a control at the bounds configured under another prefix (the panel's own keys).
void place(zvt::Component& component, std::string_view prefix)
{
    const std::string keys = std::string(prefix) + ".Component";
    // The present bounds are the defaults, so a key that is not configured leaves its value alone.
    // With only x and y set, the control moves and keeps its size.
    std::int32_t x = component.getX();
    std::int32_t y = component.getY();
    std::int32_t width = component.getWidth();
    std::int32_t height = component.getHeight();
    zvt::ConfigManager::getInt(keys, "x", x);
    zvt::ConfigManager::getInt(keys, "y", y);
    zvt::ConfigManager::getInt(keys, "width", width);
    zvt::ConfigManager::getInt(keys, "height", height);
    component.setLocation(x, y);
    component.setSize(width, height);
}

// The link bar's buttons join: one alone, or a left end, middles and a right end.
const char* linkButtonStyle(std::size_t index, std::size_t count)
{
    // The single button must be tested first, as index 0 would otherwise make it a left end. Three
    // buttons give left, middle and right; two give left and right.
    if (count == 1)
        return "login.singleLinkButton";
    if (index == 0)
        return "login.leftLinkButton";
    return index + 1 == count ? "login.rightLinkButton" : "login.middleLinkButton";
}

void centreOnScreen(zvt::Component& component)
{
    // The component needs its final size by now. On a screen 800 wide, a panel of 300 would stand
    // at x = 250.
    component.setLocation((zvt::ZContainer::kScreenWidth - component.getWidth()) / 2,
                          (zvt::ZContainer::kScreenHeight - component.getHeight()) / 2);
}

std::string fieldText(const zvt::InputText& field)
{
    return field.getText().substr(0, Login::kMaxCredentialLength);
}

}  // namespace

std::unique_ptr<GameContainer> Login::create(ParameterSet& parameters)
{
    zvt::MMSManager* const connection = zvt::MMSManager::current();
    if (connection == nullptr)
        return nullptr;
    // The message box and the exit are passed as functions that look up the frame when called, not
    // when the screen is made. The updater may be null, which startUpdateCheck() and
    // cancelUpdate() allow for.
    Services services{
        .connection = *connection,
        .timers = zvt::TimerService::instance(),
        .updates = UpdateManager::current(),
        .messageBox = [](std::int32_t kind, std::string_view text) {
            zvt::Frame* const frame = zvt::Frame::current();
            // With no frame to show the box on, the answer is 0.
            return frame == nullptr ? 0 : frame->runMessageBox(kind, text);
        },
        .exitClient = [] {
            if (zvt::Frame* frame = zvt::Frame::current())
                frame->exitProgram();
        },
        .directory = std::filesystem::current_path(),
    };
    return std::make_unique<Login>(parameters.text("NAME"), std::move(services));
}

// The base classes read `services` before it is moved into services_. remembered_ takes its path
// from services_, so services_ must be declared ahead of it in the class.
Login::Login(std::string_view name, Services services)
    : GameContainer(name, services.connection.helpAddress()),
      MMSListener(services.connection),
      services_(std::move(services)),
      remembered_(services_.directory / RememberedLogin::kFileName)
{
    zvt::ConfigManager::getInt("CASINO", "ID", casinoId_);
    // A casino number of 0 means that only fun play is offered: no mode selection and no
    // credentials.
    funOnly_ = casinoId_ == 0;
    zvt::ConfigManager::getBool("login", "autologin", autoLogin_);
    zvt::ConfigManager::getInt("MAIN", "MMS.ConnectTIMEOUT", timeout_);
    build();
    // This writes to the input fields and the remember button, so it has to follow build(). The
    // screen is pushed last, when it is complete.
    refillFields();
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->root().pushScreen(*this);
}

Login::~Login()
{
    // A timeout still running must not call a screen that is gone.
    services_.timers.killTimers(*this);
}

void Login::leave()
{
    if (ModuleLoader* loader = ModuleLoader::current())
        loader->unloadModule(name());
}

// ---- building ----

void Login::build()
{
    // The game panel comes before the link bar because it fills links_, which the link bar walks
    // through.
    buildGamePanel();
    buildLinkBar();
    buildModeSelection();
    buildCredentials();
    buildWaitPanel();
    buildDownloadPanel();
}

// `slot` owns the button, while the parent gets a reference. `style` picks the look and
// `placement` the name and bounds, so buttons of one style can stand in different places.
zvt::Button& Login::addButton(std::unique_ptr<zvt::Button>& slot, std::string_view style, std::string_view placement,
                              std::string_view caption, zvt::ZContainer& parent, std::function<void()> action)
{
    slot = std::make_unique<zvt::Button>(style);
    slot->setName(placement);
    if (style != placement)
        place(*slot, placement);
    // An empty caption leaves the text that the button got from its style.
    if (!caption.empty())
        slot->setText(caption);
    parent.addChild(*slot, kControlDepth);
    slot->actionEvents().addListener(*this);
    // The button's address is the key by which onEvent() finds the action. An empty action is
    // allowed.
    actions_[slot.get()] = std::move(action);
    return *slot;
}

void Login::buildGamePanel()
{
    gamePanel_ = std::make_unique<zvt::ZContainer>("Login.gamepanel");
    gamePanel_->setName("Login.gamepanel");
    addChild(*gamePanel_, kGamePanelDepth);
    introPicture_ = std::make_unique<zvt::Picture>("Login.images.main");
    gamePanel_->addChild(*introPicture_, kControlDepth);

    const char* list = nullptr;
    zvt::ConfigManager::lookup("Login", "links", &list);
    // A missing list is parsed as an empty text.
    for (const std::string& linkName : LoginLinks::parse(list == nullptr ? "" : list)) {
        const std::string prefix = "login.links." + linkName;
        Link link;
        link.name = linkName;
        link.address = text(prefix + ".url.text");
        // The action keeps its own copy of the address, since `link` is moved into links_ below.
        const std::string address = link.address;
        addButton(link.intro, prefix, prefix, {}, *gamePanel_, [this, address] { openLink(address); });
        // Moving the link does not move the button it owns, so the address stored in actions_
        // stays right even when the vector grows.
        links_.push_back(std::move(link));
    }
}

void Login::buildLinkBar()
{
    linkBar_ = std::make_unique<zvt::ZContainer>();
    linkBar_->setName("login.linkbar");
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (std::size_t i = 0; i < links_.size(); ++i) {
        const char* style = linkButtonStyle(i, links_.size());
        const std::string prefix = "login.links." + links_[i].name;
        const std::string address = links_[i].address;
        zvt::Button& button = addButton(links_[i].bar, style, style, text(prefix + ".name.text"), *linkBar_,
                                        [this, address] { openLink(address); });
        // addButton() named the button after its style, which middle buttons share; this gives
        // each its own name.
        button.setName(prefix + ".bar");
        // The widths add up to the next position: buttons of 100 and 120 stand at x = 0 and 100
        // and make the bar 220 wide.
        button.setLocation(width, 0);
        width += button.getWidth();
        height = std::max(height, button.getHeight());
    }
    linkBar_->setSize(width, height);
    // The bar slides up from below the screen onto the bottom edge.
    const std::int32_t x = (kScreenWidth - width) / 2;
    // The bar starts exactly below the visible area, and moveTo() raises it by its own height.
    linkBar_->setLocation(x, kScreenHeight);
    addChild(*linkBar_, kLinkBarDepth);
    linkBar_->moveTo(kLinkBarSlideId, kLinkBarSlide, x, kScreenHeight - height, zvt::Curves::linear, zvt::Curves::easeOut,
                     zvt::Curves::linear);
}

void Login::buildModeSelection()
{
    modePanel_ = std::make_unique<zvt::ZContainer>("login.selectgamemode");
    modePanel_->setName("login.selectgamemode");
    centreOnScreen(*modePanel_);
    // The panel stays hidden until enterCasino(), or a cancelled or failed attempt, brings it up.
    setVisible(*modePanel_, Visible::No);
    addChild(*modePanel_, kDialogDepth);
    // The three buttons share one style and take their positions from their own keys.
    addButton(realButton_, kTextWideStyle, "login.selectgamemode.real", text("login.selectgamemode.real.TEXT"), *modePanel_,
              [this] { playForReal(); });
    addButton(funButton_, kTextWideStyle, "login.selectgamemode.fun", text("login.selectgamemode.fun.TEXT"), *modePanel_,
              [this] { playForFun(); });
    addButton(exitButton_, kTextWideStyle, "login.selectgamemode.exit", text("login.selectgamemode.exit.TEXT"), *modePanel_,
              [this] { exitModeSelection(); });
}

void Login::buildCredentials()
{
    constexpr const char* kPanel = "Login.usernameAndPassword";
    credentialsPanel_ = std::make_unique<zvt::ZContainer>(kPanel);
    credentialsPanel_->setName(kPanel);
    centreOnScreen(*credentialsPanel_);
    setVisible(*credentialsPanel_, Visible::No);
    addChild(*credentialsPanel_, kDialogDepth);

    userNameLabel_ = std::make_unique<zvt::Label>("Login.usernameDescription");
    passwordLabel_ = std::make_unique<zvt::Label>("Login.passwordDescription");
    credentialsPanel_->addChild(*userNameLabel_, kControlDepth);
    credentialsPanel_->addChild(*passwordLabel_, kControlDepth);

    // Both fields share a style and are placed by their own keys. Each reports to this screen, so
    // that a committed text reaches onEvent().
    const auto makeField = [this](std::unique_ptr<zvt::InputText>& field, const std::string& placement, std::size_t tab) {
        field = std::make_unique<zvt::InputText>(kFieldStyle, tab);
        field->setName(placement);
        place(*field, placement);
        field->setMaxLength(kMaxFieldCharacters);
        const std::int32_t zeroWidth = zvt::FontManager::measureText(field->getFont(), u"0").width;
        // The configured width is only ever reduced, to that of a fixed number of zeros in the
        // field's font. If the zero measures nothing, the width is left alone.
        if (zeroWidth > 0)
            field->setWidth(std::min(field->getWidth(), kFieldWidthInZeros * zeroWidth));
        credentialsPanel_->addChild(*field, kControlDepth);
        field->editorEvents().addListener(*this);
    };
    makeField(userName_, std::string(kPanel) + ".username", 0);
    makeField(password_, std::string(kPanel) + ".password", 1);
    password_->setMaskChar(kPasswordMask);

    const std::string panel(kPanel);
    // This button has no action; logOn() reads whether it is toggled.
    addButton(rememberButton_, panel + ".remember", panel + ".remember", text(panel + ".remember.TEXT"), *credentialsPanel_, {});
    addButton(backButton_, panel + ".back", panel + ".back", text(panel + ".back.TEXT"), *credentialsPanel_,
              [this] { backToModeSelection(); });
    addButton(signUpButton_, panel + ".signup", panel + ".signup", text(panel + ".signup.TEXT"), *credentialsPanel_,
              [this] { signUp(); });
    addButton(okButton_, panel + ".ok", panel + ".ok", text(panel + ".ok.TEXT"), *credentialsPanel_, [this] { logOn(); });
}

void Login::buildWaitPanel()
{
    // One panel serves all the waits. showWaiting() changes its text, and cancelWaiting() decides
    // by waiting_ what to cancel.
    waitPanel_ = std::make_unique<zvt::ZContainer>("login.waitpanel");
    waitPanel_->setName("login.waitpanel");
    centreOnScreen(*waitPanel_);
    setVisible(*waitPanel_, Visible::No);
    addChild(*waitPanel_, kDialogDepth);
    waitText_ = std::make_unique<zvt::Label>("login.pleasewait");
    waitText_->setName("login.pleasewait");
    waitPanel_->addChild(*waitText_, kControlDepth);
    waitAnimation_ = std::make_unique<zvt::Animation>("login.controls.animations.wait");
    waitPanel_->addChild(*waitAnimation_, kControlDepth);
    addButton(waitCancel_, "login.waitpanel.cancel", "login.waitpanel.cancel", text("login.strings.cancel.TEXT"),
              *waitPanel_, [this] { cancelWaiting(); });
}

void Login::buildDownloadPanel()
{
    downloadPanel_ = std::make_unique<zvt::ZContainer>("login.downloadpanel");
    downloadPanel_->setName("login.downloadpanel");
    centreOnScreen(*downloadPanel_);
    setVisible(*downloadPanel_, Visible::No);
    addChild(*downloadPanel_, kDialogDepth);
    progress_ = std::make_unique<zvt::ProgressBar>("login.controls.progressbar");
    progress_->setName("login.controls.progressbar");
    downloadPanel_->addChild(*progress_, kControlDepth);
    // onLocalEvent() shows or hides this button according to the stage of the download.
    addButton(downloadCancel_, "login.downloadpanel.cancel", "login.downloadpanel.cancel",
              text("login.strings.cancel.TEXT"), *downloadPanel_, [this] { cancelDownload(); });
}

// ---- the player's actions ----

void Login::onEvent(const zvt::Event& event)
{
    // Committing the text in either field does the same as the OK button. This is tested first
    // because everything but clicks is dropped below.
    if (event.type == zvt::TEXT_COMMITTED && (event.source == userName_.get() || event.source == password_.get())) {
        logOn();
        return;
    }
    if (event.type != zvt::CLICKED)
        return;
    const auto found = actions_.find(event.source);
    // The remember button is in the map with an empty function, which must not be called.
    if (found != actions_.end() && found->second)
        found->second();
}

void Login::openLink(const std::string& address)
{
    // One special address stands for entering the casino and is not opened as a page; an empty
    // address does nothing.
    if (address == LoginLinks::kCasinoAddress)
        enterCasino();
    else if (!address.empty())
        zvt::LinkOpener::open(address);
}

void Login::enterCasino()
{
    setVisible(*gamePanel_, Visible::No);
    if (!funOnly_) {
        setVisible(*modePanel_, Visible::Yes);
        return;
    }
    // Set before the check starts, so that a notice of its end finds it however early it comes.
    connectPending_ = true;
    if (startUpdateCheck()) {
        showWaiting(Waiting::CheckingUpdates);
        return;
    }
    // No check is running, so no notice will come to go on from; the connection is made right
    // here.
    connectPending_ = false;
    connectForFun();
}

void Login::playForReal()
{
    // A real logon that is still in force leads straight back to the main menu without connecting
    // again.
    if (services_.connection.playMode() == zvt::PlayMode::ForReal && services_.connection.realLogonDone()) {
        loadMainMenu();
        return;
    }
    setVisible(*modePanel_, Visible::No);
    connectPending_ = true;
    // When no check starts, the notice that would end one is posted instead, so both cases go on
    // through onUpdateCheckOver().
    if (startUpdateCheck())
        showWaiting(Waiting::CheckingUpdates);
    else
        services_.connection.postLocalEvent(static_cast<std::int32_t>(Notice::NothingToUpdate), {});
}

void Login::playForFun()
{
    // A session logged on for real is ended before the connection changes to fun play.
    if (services_.connection.realLogonDone())
        services_.connection.disconnect();
    connectForFun();
}

void Login::exitModeSelection()
{
    setVisible(*modePanel_, Visible::No);
    // Anything typed but not remembered is dropped from the fields.
    refillFields();
    services_.connection.disconnect();
    setVisible(*gamePanel_, Visible::Yes);
}

void Login::logOn()
{
    // The panel is hidden as soon as a request goes out, so a second commit or click sends nothing
    // more while the first awaits its answer.
    if (!credentialsPanel_->isShowing())
        return;
    // The fields are read before refillFields() overwrites them below.
    RememberedLogin::Credentials credentials{fieldText(*userName_), fieldText(*password_)};
    if (credentials.userName.empty() || credentials.password.empty())
        return;
    const Remember remember = rememberButton_->isToggled() ? Remember::Yes : Remember::No;
    setVisible(*credentialsPanel_, Visible::No);
    refillFields();
    const char* language = zvt::ConfigManager::getString("CASINO", "language");
    mms::MMSOutgoingMessage message(mms::VEXO_Login, mms::STATUS_REQUEST);
    // The order of the parts is fixed: casino number, system kind, user name, password, installer
    // code, language. Each part but the last is closed with endPart().
    message.writeInt(casinoId_).endPart();
    message.writeInt(SystemCheck::kind()).endPart();
    message.writeString(credentials.userName).endPart();
    message.writeString(credentials.password).endPart();
    message.writeInt(static_cast<std::int32_t>(SetupFile::load(services_.directory / SetupFile::kFileName).installerCode()))
        .endPart();
    // A missing or empty language setting is replaced by the default one.
    message.writeString(language == nullptr || *language == '\0' ? kDefaultLanguage : language);
    services_.connection.send(message, zvt::ExpectReply::Yes);
    // Kept until the answer, as the credentials are stored only after the server has accepted
    // them.
    sent_ = PendingLogin{std::move(credentials), remember};
    startTimeout(kLogonTimeoutId);
    showWaiting(Waiting::LoggingOn);
}

void Login::backToModeSelection()
{
    setVisible(*modePanel_, Visible::Yes);
    setVisible(*credentialsPanel_, Visible::No);
    // What was typed is replaced by the remembered login, or by the configured name.
    refillFields();
}

void Login::signUp()
{
    zvt::LinkOpener::open(text("Login.URLS.SIGNUP.TEXT"));
}

void Login::cancelWaiting()
{
    // Read first, because hideWaiting() resets waiting_.
    const Waiting was = waiting_;
    hideWaiting();
    // While updates are being checked there is no timeout or logon to undo, only the check itself.
    if (was == Waiting::CheckingUpdates) {
        cancelUpdate();
        return;
    }
    stopTimeouts();
    // Should an answer still arrive, it finds nothing to store or forget.
    sent_.reset();
    setVisible(*modePanel_, Visible::Yes);
    services_.connection.disconnect();
}

void Login::cancelDownload()
{
    setVisible(*downloadPanel_, Visible::No);
    cancelUpdate();
}

void Login::cancelUpdate()
{
    // Cleared before the updater is told, so that a notice caused by the cancelling does not start
    // a connection.
    connectPending_ = false;
    if (services_.updates != nullptr)
        services_.updates->cancel();
    // Fun play goes on without the update, while a player with a choice of modes returns to that
    // choice.
    if (funOnly_) {
        setVisible(*gamePanel_, Visible::Yes);
        connectForFun();
    } else {
        setVisible(*modePanel_, Visible::Yes);
    }
}

// ---- what the servers and the updater say ----

void Login::handleMMSEvent(const mms::MMSIncomingMessage& message)
{
    switch (message.getType()) {
    case zvt::MMSManager::kLocalEventType:
        onLocalEvent(message);
        break;
    case mms::MMS_Hello:
        onGreeting();
        break;
    case mms::VEXO_Login:
        // A logon message with the request status is no answer and is ignored.
        if (message.getStatus() != mms::STATUS_REQUEST)
            onLoginAnswer(message);
        break;
    default:
        break;
    }
}

void Login::onLocalEvent(const mms::MMSIncomingMessage& message)
{
    // A code that Notice does not list matches no case below and has no effect.
    const auto notice = static_cast<Notice>(hostWord(message, 0));
    switch (notice) {
    case Notice::DownloadStarts:
        hideWaiting();
        progress_->setLabel(text("login.strings.Downloading.TEXT"));
        progress_->setValue(0.0F);
        // Cancelling is offered only when the player is waiting to connect, not for a download
        // that runs without that.
        setVisible(*downloadCancel_, connectPending_ ? Visible::Yes : Visible::No);
        setVisible(*downloadPanel_, Visible::Yes);
        break;
    case Notice::DownloadProgress:
        progress_->setLabel(text("login.strings.Downloading.TEXT"));
        progress_->setValue(static_cast<float>(hostWord(message, 2)));
        break;
    case Notice::UnpackProgress:
        // Once unpacking has begun, the download can no longer be cancelled from here.
        setVisible(*downloadCancel_, Visible::No);
        progress_->setLabel(text("login.strings.Unpacking.TEXT"));
        progress_->setValue(static_cast<float>(hostWord(message, 2)));
        break;
    case Notice::RestartNeeded:
        showNormalPointer();
        services_.messageBox(kOkBox, text("login.strings.mustRestart.text"));
        break;
    // A failed update ends like a finished one, so it does not keep the player from connecting.
    case Notice::BaseFinished:
    case Notice::Failed:
    case Notice::NothingToUpdate:
        onUpdateCheckOver();
        break;
    case Notice::Abandoned:
        onUpdateCheckAbandoned();
        break;
    case Notice::ConnectFailed:
        // The notice counts only while the wait panel says connecting; at any other time it is
        // ignored.
        if (waiting_ == Waiting::Connecting)
            cancelWaiting();
        break;
    }
}

void Login::onUpdateCheckOver()
{
    setVisible(*downloadPanel_, Visible::No);
    showNormalPointer();
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->requestRepaint();
    // Without a player waiting to connect, only the download panel and the pointer had to be put
    // right.
    if (!connectPending_)
        return;
    connectPending_ = false;
    hideWaiting();
    // Any earlier connection is dropped before a new one is made.
    services_.connection.disconnect();
    if (funOnly_) {
        connectForFun();
        setVisible(*gamePanel_, Visible::Yes);
        return;
    }
    // Shown before connecting, since a ConnectFailed notice is heeded only while waiting_ is
    // Connecting.
    showWaiting(Waiting::Connecting);
    connectForReal();
}

void Login::onUpdateCheckAbandoned()
{
    connectPending_ = false;
    hideWaiting();
    setVisible(*downloadPanel_, Visible::No);
    // Fun play connects even without the check; otherwise the player chooses the mode again.
    if (funOnly_)
        connectForFun();
    else
        setVisible(*modePanel_, Visible::Yes);
}

void Login::onGreeting()
{
    // The greeting is what the connect timeout was waiting for.
    services_.timers.killTimer(*this, kConnectTimeoutId);
    // Fun play needs no credentials from the player, so the menu opens at once.
    if (services_.connection.playMode() == zvt::PlayMode::ForFun) {
        loadMainMenu();
        return;
    }
    hideWaiting();
    refillFields();
    showCredentials();
    // logOn() sends only while the credentials panel shows, so this has to follow
    // showCredentials(). It uses the refilled fields and does nothing if either is empty.
    if (autoLogin_)
        logOn();
}

void Login::onLoginAnswer(const mms::MMSIncomingMessage& message)
{
    services_.timers.killTimer(*this, kLogonTimeoutId);
    hideWaiting();
    const std::optional<PendingLogin> sent = std::move(sent_);
    // Moving from an optional leaves it holding a value, so it must be emptied explicitly.
    sent_.reset();
    // After a refusal the player gets the panel back. The automatic logon is not tried again here,
    // so a wrong remembered password cannot loop.
    if (message.getStatus() != mms::STATUS_ACK) {
        refillFields();
        showCredentials();
        return;
    }
    // playForReal() and playForFun() read this mark to tell whether a real session exists.
    services_.connection.setRealLogonDone(true);
    // Remembered only when the player asked for it; otherwise an older remembered login goes.
    if (sent && sent->remember == Remember::Yes) {
        if (!remembered_.store(sent->credentials))
            zvt::Log::reportNonfatal(zvt::ReportSource(kSource), "The remembered login could not be written.");
    } else if (sent) {
        remembered_.forget();
    }
    loadMainMenu();
    setVisible(*modePanel_, Visible::Yes);
}

void Login::onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                    std::int32_t lastRepetition)
{
    // Timers with other ids are left to the base class.
    if (id != kConnectTimeoutId && id != kLogonTimeoutId) {
        GameContainer::onTimer(id, tick, lastTick, repetition, lastRepetition);
        return;
    }
    if (tick != kStartTick)
        onTimeout(id);
}

void Login::onTimeout(std::int32_t id)
{
    // The timer would otherwise go on running, so it is killed before the message box opens.
    services_.timers.killTimer(*this, id);
    sent_.reset();
    services_.connection.disconnect();
    services_.messageBox(kOkBox, text("Login.strings.ServerTimedOut.text"));
    hideWaiting();
    setVisible(*modePanel_, Visible::Yes);
}

// ---- helpers ----

bool Login::startUpdateCheck()
{
    // Without an updater the answer is the same as when a check could not be started.
    return services_.updates != nullptr && services_.updates->startUpdateCheck() == UpdateManager::CheckStart::Started;
}

void Login::connectForFun()
{
    services_.connection.setPlayMode(zvt::PlayMode::ForFun);
    // If the connection cannot even be started, the client exits.
    if (!services_.connection.connect(zvt::MMSManager::kForFunMode))
        services_.exitClient();
}

void Login::connectForReal()
{
    services_.connection.setPlayMode(zvt::PlayMode::ForReal);
    if (!services_.connection.connect(kRemoteMode)) {
        services_.exitClient();
        return;
    }
    // The timeout runs only once connecting has begun; onGreeting() ends it.
    startTimeout(kConnectTimeoutId);
}

void Login::loadMainMenu()
{
    ParameterSet parameters;
    if (ModuleLoader* loader = ModuleLoader::current())
        loader->loadModule(kMainMenu, parameters);
}

void Login::startTimeout(std::int32_t id)
{
    services_.timers.setTimer(*this, id, timeout_, kForever, 0, 0, 0);
}

void Login::stopTimeouts()
{
    // A cancelled wait may have been for the connection or for the logon, so both timers are
    // stopped.
    services_.timers.killTimer(*this, kConnectTimeoutId);
    services_.timers.killTimer(*this, kLogonTimeoutId);
}

void Login::showWaiting(Waiting what)
{
    switch (what) {
    case Waiting::CheckingUpdates:
        waitText_->setText(text("login.strings.CheckingUpdates.TEXT"));
        break;
    case Waiting::Connecting:
        waitText_->setText(text("login.strings.Connecting.TEXT"));
        break;
    case Waiting::LoggingOn:
        waitText_->setText(text("login.strings.LoggingOn.TEXT"));
        break;
    case Waiting::Nothing:
        // Asking to wait for nothing hides the panel and returns before it would be shown again.
        hideWaiting();
        return;
    }
    waiting_ = what;
    setVisible(*waitPanel_, Visible::Yes);
    waitAnimation_->start();
}

void Login::hideWaiting()
{
    // Besides hiding the panel, this makes a later ConnectFailed notice count for nothing.
    waiting_ = Waiting::Nothing;
    waitAnimation_->stop();
    setVisible(*waitPanel_, Visible::No);
}

void Login::showCredentials()
{
    setVisible(*credentialsPanel_, Visible::Yes);
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->input().setFocus(userName_.get());
}

void Login::refillFields()
{
    // A remembered login fills both fields. Without one, the configured user name is used with an
    // empty password, so an automatic logon then sends nothing.
    const std::optional<RememberedLogin::Credentials> credentials = remembered_.load();
    const char* configuredName = zvt::ConfigManager::getString("login", "username");
    userName_->setText(credentials ? credentials->userName : configuredName == nullptr ? "" : configuredName);
    password_->setText(credentials ? credentials->password : "");
    rememberButton_->setToggled(credentials.has_value());
}

void Login::setVisible(zvt::Component& component, Visible visible)
{
    component.setShowing(visible == Visible::Yes);
}

void Login::showNormalPointer()
{
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->showCursor(zvt::platform::CursorShape::Arrow);
}

std::string Login::text(std::string_view key) const
{
    const char* value = zvt::ConfigManager::getString("", key);
    // A missing key gives an empty string, never null, and addButton() then leaves the caption
    // alone.
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace tabrina
