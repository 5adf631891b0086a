/*
 * Builds a working client without a display or sound and drives it from the calling test. The
 * constructor starts the services one after another, and the destructor takes them down by hand
 * because several are built on others. The rig passes itself to the connection and the frame as
 * their host and exit handler, and questions from the HUDs and the module loader also end in
 * runMessageBox. Waiting is done in pumpUntil, which moves the connection, the frame and the
 * timers forward; logOnForFun is a chain of such waits.
 */
#include "ClientRig.h"

#include "options/OptionsFile.h"
#include "start/ClientApplication.h"
#include "start/ModuleRegistration.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "base/TimerService.h"
#include "gui/FontManager.h"
#include "platform/NullAudioOutput.h"

#include "MessageTypes.h"
#include "MMSOutgoingMessage.h"
#include "NetFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
#include <thread>

namespace keystest {

namespace {

using Application = tabrina::ClientApplication;

constexpr std::int32_t kOkAnswer = 1;
constexpr auto kPatience = std::chrono::seconds(5);
constexpr auto kPumpPause = std::chrono::milliseconds(5);

}  // namespace

ClientRig::ClientRig()
{
    zvt::Log::initialize();
    zvt::ConfigManager::load("main");
    zvt::ConfigManager::load("zvt");
    connection_ = std::make_unique<zvt::MMSManager>(*this, zvt::TimerService::instance(),
                                                    std::string(CASINO_RUNTIME_DIR) + "/" + Application::kLocalServer);
    connection_->initialize();
    zvt::FontManager::initialize();
    mixer_ = std::make_unique<zvt::AudioMixer>([] { return std::make_unique<zvt::platform::NullAudioOutput>(); });
    sounds_ = std::make_unique<zvt::SoundManager>(*mixer_);
    controlSounds_ = std::make_unique<zvt::ControlSoundBank>();
    frame_ = zvt::Frame::create(backEnd_, *this);
    messageBox_ = std::make_unique<zvt::MessageBox>(Application::kMessageBoxPrefix);
    frame_->root().installMessageBox(*messageBox_);
    tooltip_ = std::make_unique<zvt::Label>(Application::kTooltipPrefix);
    frame_->root().installTooltip(*tooltip_);
    options_ = std::make_unique<tabrina::Options>(sounds_.get(), std::filesystem::current_path() / tabrina::OptionsFile::kFileName);
    // The callback holds the rig's address, which stays valid because the rig can be neither
    // copied nor moved.
    huds_ = std::make_unique<zvt::HUDManager>(*connection_, frame_->root(), [this](std::int32_t kind, std::string_view text) {
        return runMessageBox(kind, text);
    });
    // The registry is filled before the loader is made over it, so modules can be loaded by name
    // as soon as the constructor returns.
    tabrina::registerModules(registry_);
    loader_ = std::make_unique<tabrina::ModuleLoader>(registry_, zvt::TimerService::instance(),
                                                      [this](std::string_view text) { runMessageBox(0, text); });
}

// The client's services stop in the reverse order of their start.
ClientRig::~ClientRig()
{
    // The explicit resets matter: members left to themselves would be destroyed after this body,
    // when the fonts, configurations and log are already closed.
    loader_.reset();
    // Only the link is cut here. The manager object lives on until the HUDs, which were built on
    // it, are gone.
    connection_->disconnect();
    huds_.reset();
    options_.reset();
    tooltip_.reset();
    messageBox_.reset();
    frame_.reset();
    controlSounds_.reset();
    sounds_.reset();
    mixer_.reset();
    zvt::FontManager::shutdown();
    connection_->shutdown();
    connection_.reset();
    zvt::ConfigManager::unload("main");
    zvt::ConfigManager::unload("zvt");
    zvt::Log::closeLog();
}

tabrina::GameContainer* ClientRig::loadModule(std::string_view name)
{
    return loader_->loadModule(name, parameters_) ? loader_->find(name) : nullptr;
}

bool ClientRig::logOnForFun()
{
    std::vector<nettest::Received> received;
    const nettest::RecordingListener listener(*connection_, received, "rig");
    // Looks through everything received since the listener was made, so an answer that came before
    // the wait began still counts. A second answer of the same type could not be told from the
    // first.
    const auto answered = [&](std::int32_t type) {
        return pumpUntil([&] {
            return std::ranges::any_of(received, [&](const nettest::Received& each) { return each.type == type; });
        });
    };
    // A failed connect returns at once, without spending the five seconds on a greeting.
    if (!connection_->connect(zvt::MMSManager::kForFunMode) || !answered(mms::MMS_Hello)) {
        return false;
    }
    connection_->send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    if (!answered(mms::VEXO_Login)) {
        return false;
    }
    mms::MMSOutgoingMessage balance(mms::VEXO_Bank, mms::STATUS_ACK);
    balance.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    connection_->send(balance, zvt::ExpectReply::Yes);
    return answered(mms::VEXO_Bank);
}

bool ClientRig::pumpUntil(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        // The deadline is looked at only after done() has failed, so a condition met by the last
        // pump still counts, and one that already holds returns true without pumping.
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        connection_->pumpEvents();
        frame_->pumpMessages();
        zvt::TimerService::instance().tick();
        std::this_thread::sleep_for(kPumpPause);
    }
    return true;
}

std::int32_t ClientRig::runMessageBox(std::int32_t, std::string_view)
{
    // Returning at once keeps a test from blocking on a dialog nobody can close; kind and text are
    // dropped.
    return kOkAnswer;
}

}  // namespace keystest
