/*
 * Runs the game menu. The constructor requests the game list; its answer fills the catalogue, from
 * which the buttons and panels are built. From then on widget events enter through onEvent() and
 * server or installer messages through handleMMSEvent(). Selections, progress notices and download
 * results end in showState(), which decides whether the play button, the download button or the
 * progress bar is offered. An entry index means the same game in the catalogue's entries, in
 * entryControls_ and in selected_, so the two lists must stay parallel.
 */
#include "mainmenu/MainMenu.h"

#include "mainmenu/PackageNotice.h"
#include "mainmenu/SavedRound.h"
#include "start/ModuleLoader.h"
#include "start/ParameterSet.h"

#include "base/CheckedFormat.h"
#include "base/ConfigManager.h"
#include "gui/EasingCurve.h"
#include "gui/Frame.h"
#include "hud/HUDManager.h"
#include "net/MMSManager.h"

#include "MessageTypes.h"

#include <algorithm>
#include <initializer_list>

namespace tabrina {

namespace {

constexpr const char* kConfiguration = "MainMenu";
constexpr const char* kStartStyle = "MainMenu.CONTROLS.BUTTONS.START";
constexpr std::int32_t kDefaultInset = 10;
constexpr std::int32_t kDefaultTextOffset = 250;
// How far the play and download buttons and the progress bar travel when they come and go.
constexpr std::int32_t kSlideDistance = 40;
// These ids come back in the menu panel's completion events; onEvent() follows up the fade and
// ignores the end of the slide.
constexpr std::int32_t kMenuFadeId = 4096;
constexpr std::int32_t kMenuSlideId = 4097;

// A game's details occupy layers 3 to 5, because GameEntryControls::addDetailsTo() adds up to 2 to
// the layer it is given. Raising kDetailsLayer to 5 would make them reach the menu's layer.
enum Layer : std::int32_t {
    kPanelLayer = 1,
    kIntroLayer = 2,
    kDetailsLayer = 3,
    kMenuLayer = 7,
    kButtonLayer = 8,
};

zvt::Color colour(const char* key, zvt::Color fallback)
{
    zvt::Color value = fallback;
    zvt::ConfigManager::getColor(kConfiguration, key, value);
    return value;
}

std::int32_t number(const char* key, std::int32_t fallback)
{
    std::int32_t value = fallback;
    zvt::ConfigManager::getInt(kConfiguration, key, value);
    return value;
}

// Keeps the control where its transition has it vertically.
void centreHorizontally(zvt::Component& control, const zvt::Rect& area)
{
    // A control 200 wide in an area 800 wide that starts at 100 gets x = 100 + 600 / 2 = 400. Home
    // and present location both take this x but keep their own y, as the two can differ during a
    // slide.
    const auto x = static_cast<std::int32_t>(area.left + (area.width() - control.getWidth()) / 2);
    control.setHome({x, control.getHome().y});
    control.setLocation(x, control.getY());
}

}  // namespace

MainMenu::MainMenu(std::string_view name, zvt::MMSManager& connection, Services services)
    : GameContainer(name, connection.helpAddress()),
      MMSListener(connection),
      loader_(services.loader),
      parameters_(std::move(services.parameters)),
      installer_(std::move(services.installer)),
      host_(std::move(services.host)),
      waitLabel_("MainMenu.CONTROLS.WAITLABEL"),
      gamePanel_("MainMenu.GAMEPANEL", zvt::Orientation::Vertical),
      casinoLogo_("MainMenu.CASINOLOGO"),
      intro_("MainMenu.CONTROLS.BUTTONS.CASINO_INTRO"),
      playButton_(kStartStyle),
      downloadButton_(kStartStyle),
      progressBar_("MainMenu.CONTROLS.PROGRESSBAR"),
      menuPanel_("MainMenu.CONTROLS.MENUPANEL", zvt::Orientation::Vertical)
{
    // The settings come first because buildFixedControls() uses the texts and the inset they fill
    // in. The request goes out last, when the controls that its answer changes already exist.
    readSettings();
    buildFixedControls();
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->root().pushScreen(*this);
    connection.send(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
}

MainMenu::~MainMenu()
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->release(this);
    // Only play for fun disconnects here; in any other mode the menu posts a logout
    // acknowledgement locally instead.
    if (manager().playMode() == zvt::PlayMode::ForFun)
        manager().disconnect();
    else
        manager().postLocalMessage(mms::VEXO_Logout, mms::STATUS_ACK);
}

void MainMenu::readSettings()
{
    const zvt::Color plain = zvt::Component::kDefaultTextColor;
    colours_.notInstalled = colour("CONTROLS.BUTTONS_COLORS.DOWNLOAD.COLOR", plain);
    colours_.installed = colour("CONTROLS.BUTTONS_COLORS.INSTALLED.COLOR", plain);
    colours_.notInstalledSelected = colour("CONTROLS.BUTTONS_COLORS.DOWNLOAD_SELECTED.COLOR", plain);
    colours_.installedSelected = colour("CONTROLS.BUTTONS_COLORS.INSTALLED_SELECTED.COLOR", plain);
    inset_ = number("VALUES.BACKGROUND_INSET", kDefaultInset);
    textOffset_ = number("VALUES.TEXTOFFSET", kDefaultTextOffset);
    playText_ = menuText("strings.PlayGame.text", "Play Game");
    downloadText_ = menuText("strings.DownloadGame.text", "Download Game");
    waitingText_ = menuText("strings.WaitingToDownload.text", "Queued for download");
    downloadingText_ = menuText("strings.Downloading.text", "Downloading... ");
    unpackingText_ = menuText("strings.Unpacking.text", "Unpacking... ");
}

void MainMenu::buildFixedControls()
{
    waitLabel_.setText(menuText("strings.downloadingGameList.TEXT", ""));
    intro_.setText(menuText("CASINOTEXT.Text", ""));
    playButton_.setText(playText_);
    downloadButton_.setText(downloadText_);
    addChild(gamePanel_, kPanelLayer);
    addChild(casinoLogo_, kPanelLayer);
    addChild(intro_, kIntroLayer);
    addChild(waitLabel_, kButtonLayer);
    addChild(playButton_, kButtonLayer);
    addChild(downloadButton_, kButtonLayer);
    addChild(progressBar_, kButtonLayer);
    // Stays hidden until arrangeMenu() has given the panel its size and starts the fade.
    menuPanel_.setShowing(false);
    addChild(menuPanel_, kMenuLayer);
    playButton_.actionEvents().addListener(*this);
    downloadButton_.actionEvents().addListener(*this);
    menuPanel_.completionEvents().addListener(*this);
    // A first placement for the time before the list arrives; arrangeMenu() repeats it when the
    // menu panel has its real width.
    placeGamePanel();
    addTransitions();
}

void MainMenu::addTransitions()
{
    // Each control is registered twice, once to slide and once to fade, and starts hidden. offer()
    // later switches it by naming the control alone.
    for (zvt::Button* button : {&playButton_, &downloadButton_}) {
        transitions_.add(*button, kButtonSlideMs, zvt::StartState::Hidden, zvt::TransitionMode::SlideByValue,
                         zvt::SlideAxis::Vertical, kSlideDistance, 0);
        transitions_.add(*button, kButtonFadeMs, zvt::StartState::Hidden, zvt::TransitionMode::Fade,
                         zvt::SlideAxis::Vertical, 0, 0);
    }
    transitions_.add(progressBar_, kProgressSlideMs, zvt::StartState::Hidden, zvt::TransitionMode::SlideByValue,
                     zvt::SlideAxis::Vertical, kSlideDistance, 0);
    transitions_.add(progressBar_, kButtonFadeMs, zvt::StartState::Hidden, zvt::TransitionMode::Fade,
                     zvt::SlideAxis::Vertical, 0, 0);
}

std::string MainMenu::menuText(const char* key, const char* fallback) const
{
    const char* text = nullptr;
    if (zvt::ConfigManager::lookup(kConfiguration, key, &text) && text != nullptr)
        return text;
    return fallback;
}

void MainMenu::leave()
{
    loader_.unloadModule(name());
}

void MainMenu::handleMMSEvent(const mms::MMSIncomingMessage& message)
{
    // The tests run in turn, so a game list without an acknowledgement still goes to the two
    // readers; a message that neither recognises is dropped.
    if (message.getType() == mms::VEXO_GameList && message.getStatus() == mms::STATUS_ACK) {
        onGameList(message);
    } else if (const std::optional<SavedRound> saved = SavedRound::read(message)) {
        onSavedRound(*saved);
    } else if (const std::optional<PackageNotice> notice = PackageNotice::read(message)) {
        onNotice(*notice);
    }
}

void MainMenu::onGameList(const mms::MMSIncomingMessage& message)
{
    // buildEntries() only appends, so a second list would put another set of controls on the
    // screen.
    if (listShown_)
        return;
    listShown_ = true;
    removeChild(waitLabel_);
    const std::vector<GamePackage> packages = GameCatalogue::configuredPackages();
    const std::vector<std::uint16_t> offered = GameCatalogue::offeredCodes(message);
    // The catalogue must be complete before buildEntries() walks it, and arrangeMenu() in turn
    // measures the panels built there.
    catalogue_ = GameCatalogue(packages, offered);
    buildEntries();
    arrangeMenu();
    if (manager().playMode() == zvt::PlayMode::ForFun) {
        tellHUDNoSavedRound();
        if (zvt::Frame* frame = zvt::Frame::current())
            frame->showCursor(zvt::platform::CursorShape::Arrow);
    } else {
        // Asked for only now, because onSavedRound() looks the game up in the catalogue; with an
        // empty catalogue every saved round would count as unavailable.
        manager().send(mms::MMSOutgoingMessage(SavedRound::kType, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    }
}

// For fun there is no saved round to ask for; the HUD gets the answer a refused query would
// bring (it shows the play-money text and asks for the balance).
void MainMenu::tellHUDNoSavedRound()
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->deliver(mms::MMSIncomingMessage(SavedRound::kType, mms::STATUS_NAK, {}));
}

void MainMenu::buildEntries()
{
    for (std::size_t i = 0; i < catalogue_.entries().size(); ++i) {
        const GamePackage& package = catalogue_.entries()[i].package;
        // The button carries the package's configuration index, not its entry index. A package
        // offered twice gives two buttons with the same number, and entryOf() tells them apart by
        // address.
        auto controls = std::make_unique<GameEntryControls>(package, package.index);
        controls->addDetailsTo(*this, kDetailsLayer);
        controls->button().actionEvents().addListener(*this);
        // Must come before colourButton(i), which looks the button up at position i. Holding the
        // controls by unique_ptr keeps their addresses fixed while the vector grows, as the
        // screen, the category panels and entryOf() need.
        entryControls_.push_back(std::move(controls));
        colourButton(i);
    }
    // A second pass, since a category may refer to any entry and all buttons must exist by then.
    for (const GameCatalogue::Category& category : catalogue_.categories()) {
        auto panel = std::make_unique<CategoryPanel>(category.type);
        for (const std::size_t entry : category.entries)
            panel->add(entryControls_[entry]->button());
        menuPanel_.addChild(*panel);
        categoryPanels_.push_back(std::move(panel));
    }
}

void MainMenu::arrangeMenu()
{
    // Without a game to offer only the casino's own panels show.
    if (categoryPanels_.empty())
        return;
    const zvt::Insets& insets = menuPanel_.getInsets();
    // The panels stand one above the other: sizes of 180 by 90 and 220 by 150 need 220 by 240,
    // plus the insets.
    std::int32_t width = 0;
    std::int32_t height = 0;
    for (const auto& panel : categoryPanels_) {
        width = std::max(width, panel->getWidth());
        height += panel->getHeight();
    }
    menuPanel_.setSize(width + insets.left + insets.right, height + insets.top + insets.bottom);
    menuPanel_.setLocation((kScreenWidth - menuPanel_.getWidth()) / 2, (kScreenHeight - menuPanel_.getHeight()) / 2);
    // The menu's real width is known only now, and the entries' controls get their first placement
    // here.
    placeGamePanel();
    // Made transparent before it is shown, so that the panel does not appear at full strength
    // ahead of the fade.
    menuPanel_.setConstantAlpha(0.0F);
    menuPanel_.setShowing(true);
    menuPanel_.fadeTo(kMenuFadeId, kMenuFadeMs, 1.0F, zvt::Curves::smooth);
}

void MainMenu::onMenuFaded()
{
    // The target takes its x from the panel's home but works out y anew, so the panel stays
    // vertically centred whatever its home's y is.
    const zvt::Point home = menuPanel_.getHome();
    const std::int32_t centredY = (kScreenHeight - menuPanel_.getHeight()) / 2;
    menuPanel_.moveTo(kMenuSlideId, kMenuSlideMs, home.x, centredY, zvt::Curves::linear, zvt::Curves::linear,
                      zvt::Curves::smooth);
}

void MainMenu::placeGamePanel()
{
    // The game panel, the casino logo and the introduction stand right of the menu panel where
    // it will come to rest.
    const std::int32_t menuRight = menuPanel_.getHome().x + menuPanel_.getWidth() + inset_;
    // The shift goes to the right only, and by the same amount for all three, which keeps their
    // distances. If the menu with its inset ends at 270 and the game panel starts at 200, the
    // shift is 70; a second call then finds the panel at 270 and moves nothing.
    const std::int32_t shift = std::max(0, menuRight - gamePanel_.getX());
    const std::initializer_list<zvt::Component*> rightOfMenu{&gamePanel_, &casinoLogo_, &intro_};
    for (zvt::Component* control : rightOfMenu)
        control->setLocation(control->getX() + shift, control->getY());
    // Read after the shift, because the buttons, the bar and the entries' details align with the
    // panel's new bounds.
    const zvt::Rect panel = gamePanel_.getBounds();
    const std::initializer_list<zvt::Component*> centred{&playButton_, &downloadButton_, &progressBar_};
    for (zvt::Component* control : centred)
        centreHorizontally(*control, panel);
    for (const auto& controls : entryControls_)
        controls->place(panel, inset_, textOffset_);
}

void MainMenu::onEvent(const zvt::Event& event)
{
    // The menu panel's own events are dealt with before the click filter, so the opening slide
    // follows the fade even while clicks are ignored.
    if (event.source == &menuPanel_) {
        if (event.type == zvt::MOTION_FINISHED && event.a == kMenuFadeId)
            onMenuFaded();
        return;
    }
    if (clicksIgnored() || (event.type != zvt::CLICKED && event.type != zvt::DOUBLE_CLICK))
        return;
    // The play and download buttons act on single clicks only; a double click has a meaning just
    // for the games' buttons.
    if (event.source == &playButton_) {
        if (event.type == zvt::CLICKED)
            play();
    } else if (event.source == &downloadButton_) {
        if (event.type == zvt::CLICKED)
            download();
    } else if (const std::optional<std::size_t> entry = entryOf(event)) {
        if (event.type == zvt::CLICKED)
            select(*entry);
        else
            onGameDoubleClicked(*entry);
    }
}

std::optional<std::size_t> MainMenu::entryOf(const zvt::Event& event) const
{
    const auto found = std::find_if(entryControls_.begin(), entryControls_.end(),
                                    [&](const auto& controls) { return &controls->button() == event.source; });
    if (found == entryControls_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - entryControls_.begin());
}

bool MainMenu::clicksIgnored() const
{
    // While the package of an unfinished round is on its way in real play, the player cannot pick,
    // start or download another game.
    return savedDownloadPending() && manager().playMode() == zvt::PlayMode::ForReal;
}

bool MainMenu::installed(std::size_t entry) const
{
    return installer_->isInstalled(catalogue_.entries()[entry].package.name);
}

bool MainMenu::queued(std::size_t entry) const
{
    return installer_->isQueued(catalogue_.entries()[entry].package.name);
}

void MainMenu::onGameDoubleClicked(std::size_t entry)
{
    // Selecting comes first because play() loads whatever selected_ names. It also draws the state
    // from before the download, so showState() has to run again once one has started.
    select(entry);
    if (installed(entry))
        play();
    else if (!queued(entry) && startDownload(entry))
        showState(entry);
}

void MainMenu::select(std::size_t entry)
{
    const std::optional<std::size_t> previous = selected_;
    // Changed before any recolouring: colourButton() compares with selected_, and the previous
    // button would otherwise keep its selected colour.
    selected_ = entry;
    // The welcome text gives way to the chosen game's pictures and description.
    intro_.setShowing(false);
    if (previous && *previous != entry) {
        entryControls_[*previous]->showDetails(false);
        entryControls_[*previous]->button().setToggled(false);
        colourButton(*previous);
    }
    // The chosen game's button keeps its lit look, however often it is clicked.
    entryControls_[entry]->button().setToggled(true);
    entryControls_[entry]->showDetails(true);
    showState(entry);
}

void MainMenu::showState(std::size_t entry)
{
    colourButton(entry);
    // An empty selection differs from every entry, so a notice about a game that is not selected
    // only recolours its button.
    if (entry != selected_)
        return;
    const bool isInstalled = installed(entry);
    const DownloadProgress& progress = catalogue_.entries()[entry].progress;
    // A package counts as in progress when it is queued or when a notice has left a value other
    // than 0. Together the three conditions offer exactly one control: play if installed, the bar
    // if in progress, download otherwise.
    const bool inProgress = !isInstalled && (queued(entry) || progress.value() != 0);
    offer(playButton_, isInstalled);
    offer(downloadButton_, !isInstalled && !inProgress);
    offer(progressBar_, inProgress);
    if (inProgress)
        showProgress(progress);
}

void MainMenu::showProgress(const DownloadProgress& progress)
{
    switch (progress.stage()) {
    case DownloadProgress::Stage::Waiting:
        progressBar_.setLabel(waitingText_);
        break;
    case DownloadProgress::Stage::Downloading:
        progressBar_.setLabel(downloadingText_);
        break;
    case DownloadProgress::Stage::Unpacking:
        progressBar_.setLabel(unpackingText_);
        break;
    }
    // The bar shows the current stage only: a stored 130 appears under the unpacking text at 30.
    progressBar_.setValue(static_cast<float>(progress.percent()));
}

bool MainMenu::isOffered(const zvt::Component& control) const
{
    // A control on its way in already counts as offered, one on its way out does not; an empty
    // state equals neither value.
    const std::optional<zvt::Transitions::State> state = transitions_.stateOf(control);
    return state == zvt::Transitions::State::Shown || state == zvt::Transitions::State::Showing;
}

void MainMenu::offer(zvt::Component& control, bool on)
{
    transitions_.show(control, on);
}

void MainMenu::colourButton(std::size_t entry)
{
    const bool isInstalled = installed(entry);
    zvt::Color chosen = isInstalled ? colours_.installed : colours_.notInstalled;
    if (entry == selected_)
        chosen = isInstalled ? colours_.installedSelected : colours_.notInstalledSelected;
    entryControls_[entry]->button().setTextColor(chosen);
}

void MainMenu::play()
{
    if (selected_)
        loader_.loadModule(catalogue_.entries()[*selected_].package.name, parameters_);
}

void MainMenu::download()
{
    if (!selected_ || queued(*selected_))
        return;
    // Drops what an earlier attempt left behind, so that the bar does not begin with an old
    // percentage.
    catalogue_.entries()[*selected_].progress.clear();
    startDownload(*selected_);
    showState(*selected_);
}

bool MainMenu::startDownload(std::size_t entry)
{
    // The installer's refusal is reported to the player here, so callers need only the result and
    // show no message of their own.
    if (installer_->startDownload(catalogue_.entries()[entry].package.name))
        return true;
    // With updates off nothing will come: tell the player rather than leave the button dead.
    host_->runMessageBox(MenuHost::kOkBox, menuText("strings.DownloadUnavailable.text", "This game cannot be downloaded."));
    return false;
}

void MainMenu::onNotice(const PackageNotice& notice)
{
    switch (notice.code) {
    case UpdateCode::PackageDownloadProgress:
    case UpdateCode::PackageUnpackProgress:
        onProgress(notice);
        break;
    case UpdateCode::PackageReady:
        onPackageReady(notice.package);
        break;
    case UpdateCode::Failed:
        onDownloadFailed();
        break;
    default:
        break;
    }
}

void MainMenu::onProgress(const PackageNotice& notice)
{
    // A package offered twice has two entries, and both must show the same progress.
    for (const std::size_t entry : catalogue_.entriesNamed(notice.package)) {
        DownloadProgress& progress = catalogue_.entries()[entry].progress;
        // onNotice() passes on just two codes, so anything but a download notice is an unpacking
        // one.
        if (notice.code == UpdateCode::PackageDownloadProgress)
            progress.downloading(notice.value);
        else
            progress.unpacking(notice.value);
        showState(entry);
    }
}

void MainMenu::onPackageReady(const std::string& package)
{
    for (const std::size_t entry : catalogue_.entriesNamed(package)) {
        // Cleared before showState(), which would take a left-over value as still in progress if
        // the installer did not report the package as installed.
        catalogue_.entries()[entry].progress.clear();
        showState(entry);
    }
    if (savedDownloadPending() && manager().playMode() == zvt::PlayMode::ForReal) {
        const std::string game = std::move(pendingSavedGame_);
        // A moved-from string has no guaranteed content, so it is cleared explicitly. This happens
        // before the game is loaded, and a later notice finds no name left to load.
        pendingSavedGame_.clear();
        loadSavedGame(game);
    }
}

void MainMenu::onDownloadFailed()
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->showNumberedMessage(this, kFailedDownloadMessage,
                                  menuText("strings.failedDownload", "There was an error while updating..."));
    // The failure is not tied to one package: everything queued is cancelled, and each entry not
    // installed loses its progress, so that the download can be offered again.
    for (std::size_t entry = 0; entry < catalogue_.entries().size(); ++entry) {
        GameCatalogue::Entry& item = catalogue_.entries()[entry];
        if (installer_->isQueued(item.package.name))
            installer_->cancel(item.package.name);
        if (!installed(entry))
            item.progress.clear();
    }
    // Only the selected game has controls to switch; the other buttons are coloured by
    // installation and selection, not by progress.
    if (selected_)
        showState(*selected_);
}

void MainMenu::onSavedRound(const SavedRound& saved)
{
    // The HUD gets the round number in every case, even if the game turns out to be unavailable
    // below.
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->setRoundNumber(saved.round);
    // The catalogue holds only offered packages that are not left out, so a disabled game gives an
    // empty name even if it is installed.
    const std::string game = catalogue_.savedGameName(saved.variation, saved.code);
    if (game.empty()) {
        const std::string text =
            menuText("strings.savedStateinDisabledGame.text",
                     "You have an unfinished round in a game that is now disabled or otherwise unavailable.  "
                     "Please contact customer service.  You may still play for fun.");
        // Round 1234 is shown as 001234. The configured text is an argument here, so percent signs
        // in it are plain characters; in the two messages below it is itself the format and is
        // shown unformatted if formatting fails.
        host_->runMessageBox(MenuHost::kOkBox,
                             zvt::formatChecked("%s\n\n Round ID #%6.6d", text, saved.round).value_or(text));
        host_->restartClient();
        return;
    }
    if (installer_->isInstalled(game)) {
        const std::string format = menuText("strings.SavedGame.text", "You have a game in progress.");
        host_->runMessageBox(MenuHost::kOkBox, zvt::formatChecked(format, game, saved.round).value_or(format));
        // An earlier answer may have left a download pending; without this a later ready notice
        // could load the game a second time.
        pendingSavedGame_.clear();
        loadSavedGame(game);
        return;
    }
    // A repeated answer during the download must not ask the player again.
    if (savedDownloadPending())
        return;
    const std::string format = menuText("strings.DownloadSavedGame.text", "MENU6");
    // Any answer other than yes closes the client, so declining the download does not lead back to
    // the menu.
    if (host_->runMessageBox(MenuHost::kYesNoBox, zvt::formatChecked(format, game, saved.round).value_or(format)) !=
        MenuHost::kYesAnswer) {
        host_->exitClient();
        return;
    }
    // Noted before the download starts, so that the name is in place when onPackageReady() comes
    // to load it.
    pendingSavedGame_ = game;
    installer_->startDownload(game);
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->showCursor(zvt::platform::CursorShape::Wait);
}

void MainMenu::loadSavedGame(const std::string& name)
{
    // A fresh set with the saved-game mark alone; the menu's own parameters_, which play() passes
    // on, are not included.
    ParameterSet saved;
    saved.set(kSavedGameParameter, 1);
    loader_.loadModule(name, saved);
}

}  // namespace tabrina
