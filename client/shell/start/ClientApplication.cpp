/*
 * Runs the client from process start to exit. run() first offers a waiting bundle to the unpacker,
 * then starts the services in order, loads the first module and enters the main loop. Each pass of
 * the loop pumps the frame and the connection, then serves timers, audio, update notifications and
 * the screenshot. The members behind the services are null until their service starts and again
 * after it stops, so callbacks that can arrive outside that span test them first. exit_ leads back
 * to shutDown(), which stops the services.
 */
#include "start/ClientApplication.h"

#include "start/BundleHandoff.h"
#include "start/GameContainer.h"
#include "start/MainLoop.h"
#include "start/SystemCheck.h"
#include "update/CaseInsensitiveLess.h"

#include "base/ConfigManager.h"
#include "base/CrashReport.h"
#include "base/Log.h"
#include "base/TimerService.h"
#include "gui/FontManager.h"
#include "platform/ProgramLauncher.h"
#include "platform/SdlAudioOutput.h"
#include "platform/SdlBackEnd.h"

#include <cstdlib>

namespace tabrina {

namespace {

constexpr std::int32_t kOkBox = 0;
constexpr std::string_view kDirectDevice = "waveout";

// Equality is derived from the ordering: two names match when neither sorts before the other.
bool sameName(std::string_view a, std::string_view b)
{
    const CaseInsensitiveLess less;
    return !less(a, b) && !less(b, a);
}

// Reads the main configuration, so it must run after that has been loaded. A device that is unset
// or has another name gives Streaming.
zvt::platform::AudioOutputStyle configuredOutputStyle()
{
    const char* device = nullptr;
    zvt::ConfigManager::lookup(ClientApplication::kAudioDeviceConfiguration, ClientApplication::kAudioDeviceKey, &device);
    const bool direct = device != nullptr && sameName(device, kDirectDevice);
    return direct ? zvt::platform::AudioOutputStyle::Direct : zvt::platform::AudioOutputStyle::Streaming;
}

zvt::Switch toSwitch(bool on)
{
    return on ? zvt::Switch::On : zvt::Switch::Off;
}

}  // namespace

ClientApplication::ClientApplication(std::function<void(ModuleRegistry&)> registerModules)
    : started_(std::chrono::steady_clock::now()),
      exit_([this] { shutDown(); }, [] { std::exit(EXIT_SUCCESS); }, [] {})
{
    registerModules(registry_);
}

ClientApplication::~ClientApplication() = default;

int ClientApplication::run()
{
    zvt::CrashReport::install();
    programDirectory_ = std::filesystem::path(zvt::platform::ProgramLauncher::ownPath()).parent_path();
    // Relative paths now resolve in the program's own directory, wherever the client was started
    // from. A failure is left in error and does not throw.
    std::error_code error;
    std::filesystem::current_path(programDirectory_, error);
    // Comes before any service starts, so after a hand-off there is nothing to stop and run() can
    // simply return. Otherwise bundleNote_ keeps the reason until the log is open.
    if (const auto bundle = BundleHandoff::findBundle(programDirectory_)) {
        if (BundleHandoff::handOver(programDirectory_, *bundle, bundleNote_))
            return EXIT_SUCCESS;
    }
    if (const char* path = std::getenv(kScreenshotVariable))
        screenshotPath_ = path;
    zvt::Log::setExitHandler(&exit_);
    addServices();
    if (!services_.start()) {
        exit_.exitOrderly();
        return EXIT_SUCCESS;
    }
    backEnd_->window().show();
    loader_->loadModule(kFirstModule, parameters_);
    if (zvt::ConfigManager::exists(kDefaultMusic))
        sounds_->pushMusic(kDefaultMusic);
    // Shown at once rather than at the next presentation tick.
    frame_->present();
    zvt::Log::logMessage("Start-up to the first presented frame: %lld ms\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    std::chrono::steady_clock::now() - started_)
                                                    .count()));
    zvt::platform::SystemClock clock;
    MainLoop loop(clock, [this] { return pumpMessages(); }, [this] { tick(); });
    loop.run();
    exit_.exitOrderly();
    return EXIT_SUCCESS;
}

// The order of the add() calls carries the dependencies: configuration before its readers, audio
// before the frame because Options takes the sound manager, the frame before the HUD manager
// because that takes its root, and audio and HUDs before the loader because modules use both in
// their constructors and destructors. Moving an entry also moves its place in the shut-down.
void ClientApplication::addServices()
{
    // serviceOrder() may have filled the sequence already; a second round would enter each service
    // twice.
    if (services_.size() != 0)
        return;
    services_.add({"access rights", [] { return true; }, {}});
    services_.add({"log",
                   [this] {
                       zvt::Log::initialize();
                       if (!bundleNote_.empty())
                           zvt::Log::logMessage("%s\n", bundleNote_.c_str());
                       return true;
                   },
                   [] { zvt::Log::closeLog(); }});
    services_.add({"configuration main", [] { return zvt::ConfigManager::load("main"); }, {}});
    services_.add({"configuration zvt", [] { return zvt::ConfigManager::load("zvt"); }, {}});
    services_.add({"connection manager",
                   [this] {
                       connection_ = std::make_unique<zvt::MMSManager>(*this, zvt::TimerService::instance(),
                                                                       (programDirectory_ / kLocalServer).string());
                       connection_->initialize();
                       return true;
                   },
                   [this] {
                       connection_->shutdown();
                       connection_.reset();
                   }});
    services_.add({"operating-system check", [] { return SystemCheck::run(); }, {}});
    services_.add({"font manager", [] { return zvt::FontManager::initialize(); }, [] { zvt::FontManager::shutdown(); }});
    services_.add({"audio mixer", [this] { return startAudio(); }, [this] { stopAudio(); }});
    services_.add({"frame", [this] { return startFrame(); }, [this] { stopFrame(); }});
    services_.add({"HUD manager",
                   [this] {
                       huds_ = std::make_unique<zvt::HUDManager>(
                           *connection_, frame_->root(),
                           [this](std::int32_t kind, std::string_view text) { return runMessageBox(kind, text); });
                       wireHUDs();
                       return true;
                   },
                   [this] { huds_.reset(); }});
    services_.add({"module loader",
                   [this] {
                       loader_ = std::make_unique<ModuleLoader>(registry_, zvt::TimerService::instance(),
                                                                [this](std::string_view text) {
                                                                    runMessageBox(kOkBox, text);
                                                                });
                       return true;
                   },
                   [this] { loader_.reset(); }});
    services_.add({"update manager", [this] { return startUpdates(); }, [this] { stopUpdates(); }});
}

std::vector<std::string> ClientApplication::serviceOrder()
{
    addServices();
    return services_.names();
}

// The output factory copies style, so it does not depend on this call's locals. The sound manager
// is built on the mixer, hence the mixer comes first here and goes last in stopAudio().
bool ClientApplication::startAudio()
{
    const zvt::platform::AudioOutputStyle style = configuredOutputStyle();
    mixer_ = std::make_unique<zvt::AudioMixer>(
        [style] { return std::make_unique<zvt::platform::SdlAudioOutput>(style); });
    mixer_->start(audioClock_);
    sounds_ = std::make_unique<zvt::SoundManager>(*mixer_);
    controlSounds_ = std::make_unique<zvt::ControlSoundBank>();
    return true;
}

void ClientApplication::stopAudio()
{
    controlSounds_.reset();
    sounds_.reset();
    mixer_->shutdown();
    mixer_.reset();
}

bool ClientApplication::startUpdates()
{
    updates_ = std::make_unique<UpdateManager>(programDirectory_);
    return updates_->initialize();
}

void ClientApplication::stopUpdates()
{
    updates_->shutdown();
    updates_.reset();
}

void ClientApplication::wireHUDs()
{
    huds_->setBackAction([this] { return leaveTopModule(); });
    huds_->setOptionsAction([this] { options_->show(); });
    // The HUD manager starts before the loader and stops after it, so this must cope with no
    // loader as well as with no module.
    huds_->setHelpAction([this] {
        if (GameContainer* top = loader_ ? loader_->top() : nullptr)
            top->openHelp();
    });
}

// Gives false only when the top module refuses to go. With no module, or with the first screen on
// top, nothing is left and the result is still true.
bool ClientApplication::leaveTopModule()
{
    GameContainer* const top = loader_ ? loader_->top() : nullptr;
    // The first screen lies beneath every other one; there is nothing to go back to from it.
    if (top == nullptr || sameName(top->name(), kFirstModule))
        return true;
    if (!top->mayLeave())
        return false;
    top->leave();
    return true;
}

bool ClientApplication::startFrame()
{
    std::string error;
    backEnd_ = zvt::platform::SdlBackEnd::create(error);
    if (!backEnd_) {
        zvt::Log::logMessage("No window: %s\n", error.c_str());
        return false;
    }
    frame_ = zvt::Frame::create(*backEnd_, exit_);
    if (!frame_)
        return false;
    frame_->setListener(this);
    // Without these the root shows no box and no tip: every question would be answered 0 unseen.
    messageBox_ = std::make_unique<zvt::MessageBox>(kMessageBoxPrefix);
    frame_->root().installMessageBox(*messageBox_);
    tooltip_ = std::make_unique<zvt::Label>(kTooltipPrefix);
    frame_->root().installTooltip(*tooltip_);
    // The frame owns the one options dialog; it applies the stored choices at once.
    options_ = std::make_unique<Options>(sounds_.get(), programDirectory_ / OptionsFile::kFileName);
    return true;
}

void ClientApplication::stopFrame()
{
    // Writes "options.dat"; the root keeps a pointer to the dialog, so it goes first.
    options_.reset();
    // The controls are installed at the frame's root and the frame was made from the back end, so
    // they go in the reverse of that order.
    tooltip_.reset();
    messageBox_.reset();
    frame_.reset();
    backEnd_.reset();
}

bool ClientApplication::pumpMessages()
{
    frame_->pumpMessages();
    if (connection_)
        connection_->pumpEvents();
    // Asked last, so an exit begun while messages or events were handled ends the loop in this
    // same pass, before tick() can touch services that have stopped.
    return !exit_.exiting();
}

// mixer_ and updates_ need no test here: the loop is entered only after the services have started.
void ClientApplication::tick()
{
    zvt::TimerService::instance().tick();
    mixer_->deliverPending();
    updates_->deliverNotifications(*this);
    takeScreenshotWhenDue();
}

void ClientApplication::onUpdateNotification(const UpdateNotification& notification)
{
    postUpdateNotification(*connection_, notification);
}

void ClientApplication::postUpdateNotification(zvt::MMSManager& connection, const UpdateNotification& notification)
{
    mms::Bytes item(notification.item.begin(), notification.item.end());
    // The name travels with a closing zero byte, so "." takes two bytes.
    item.push_back(0);
    connection.postLocalEventParts(static_cast<std::int32_t>(notification.code),
                                   {std::move(item), zvt::MMSManager::hostOrderWord(notification.value)});
}

// The path is cleared after the one save, so later ticks return at once. At a clock of 2999
// nothing happens yet; at 3000 the screen is saved.
void ClientApplication::takeScreenshotWhenDue()
{
    if (screenshotPath_.empty() || zvt::TimerService::instance().clock() < kScreenshotAfterMs)
        return;
    frame_->saveScreenshot(screenshotPath_);
    screenshotPath_.clear();
}

void ClientApplication::shutDown()
{
    services_.stop();
    // The log was given a pointer to the member exit_, so it is taken back here, after the
    // services have stopped.
    zvt::Log::setExitHandler(nullptr);
}

// The connection manager starts before the frame and stops after it, so a box may be asked for
// while there is no frame; the answer is then 0.
std::int32_t ClientApplication::runMessageBox(std::int32_t kind, std::string_view text)
{
    if (!frame_)
        return 0;
    return frame_->runMessageBox(kind, text);
}

void ClientApplication::restartClient()
{
    // The log is marked before the shut-down closes it, and the new process is started before
    // exitOrderly(), since nothing after that call can be counted on to run.
    zvt::Log::keepForNextSession();
    zvt::platform::ProgramLauncher::startDetached(zvt::platform::ProgramLauncher::ownPath(), {});
    exit_.exitOrderly();
}

void ClientApplication::modalKeepAlive()
{
    if (connection_)
        connection_->sendKeepAlive();
}

// Without a loader there is no module that could object, so quitting is allowed.
bool ClientApplication::mayQuit()
{
    return !loader_ || loader_->mayQuit();
}

void ClientApplication::modalLoopStarted()
{
    if (sounds_)
        sounds_->pauseAll(zvt::Switch::On);
}

void ClientApplication::modalLoopEnded()
{
    if (sounds_)
        sounds_->pauseAll(zvt::Switch::Off);
}

void ClientApplication::audioStateChanged(zvt::AudioState state)
{
    if (sounds_)
        sounds_->setMinimised(toSwitch(state == zvt::AudioState::Muted));
}

// The frame reports to this listener from startFrame() on, before the HUD manager exists, so huds_
// may still be null.
void ClientApplication::displayModeChanged(zvt::platform::DisplayMode mode)
{
    if (huds_)
        huds_->showDisplayMode(mode);
}

void ClientApplication::windowFocused()
{
    if (huds_)
        huds_->refreshAfterFocus();
}

}  // namespace tabrina
