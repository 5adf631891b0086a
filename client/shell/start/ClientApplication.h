#pragma once

#include "options/Options.h"
#include "start/ModuleLoader.h"
#include "start/ModuleRegistry.h"
#include "start/OrderlyExit.h"
#include "start/ParameterSet.h"
#include "start/StartSequence.h"
#include "update/UpdateManager.h"
#include "update/UpdateNotification.h"

#include "audio/AudioMixer.h"
#include "audio/ControlSoundBank.h"
#include "audio/SoundManager.h"

#include "gui/Frame.h"
#include "gui/FrameListener.h"
#include "gui/Label.h"
#include "gui/MessageBox.h"
#include "hud/HUDManager.h"
#include "net/ConnectionHost.h"
#include "net/MMSManager.h"
#include "platform/BackEnd.h"
#include "platform/SystemClock.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tabrina {

// The client from start to end: working directory, bundle hand-off, the services in their
// order, the first module, the main loop, and the shut-down in reverse order on every way out.
class ClientApplication : public zvt::ConnectionHost, public zvt::FrameListener, public UpdateListener {
public:
    // The mixer's device: "<config>.<key>" in the main configuration; "waveout" hands blocks
    // straight to the device, anything else streams them through a prebuffered queue.
    static constexpr const char* kAudioDeviceConfiguration = "Main";
    static constexpr const char* kAudioDeviceKey = "AudioMixer.device";
    static constexpr const char* kDefaultMusic = "Main.SoundManager.defaultMusic";
    static constexpr const char* kFirstModule = "login";
    static constexpr const char* kMessageBoxPrefix = "zvt.controls.MessageBox";
    static constexpr const char* kTooltipPrefix = "zvt.controls.tooltip";
    static constexpr const char* kLocalServer = "kelvary";
    // Set to a file name, the client saves its screen there after this much playing time.
    static constexpr const char* kScreenshotVariable = "TABRINA_SCREENSHOT";
    static constexpr std::int64_t kScreenshotAfterMs = 3000;

    // `registerModules` enters every compiled-in module; the program passes its own.
    explicit ClientApplication(std::function<void(ModuleRegistry&)> registerModules);
    ~ClientApplication() override;

    // The exit code: 0 on every way out.
    int run();

    std::int32_t runMessageBox(std::int32_t kind, std::string_view text) override;
    void restartClient() override;
    void modalKeepAlive() override;
    bool mayQuit() override;
    void modalLoopStarted() override;
    void modalLoopEnded() override;
    void audioStateChanged(zvt::AudioState state) override;
    void displayModeChanged(zvt::platform::DisplayMode mode) override;
    void windowFocused() override;
    void onUpdateNotification(const UpdateNotification& notification) override;

    // The services' names in start-up order; shut-down runs them backwards.
    std::vector<std::string> serviceOrder();
    // A type-206 local message: part 0 the code, part 1 the item's name ("." for the base
    // installation), part 2 the value; numbers as 4-byte words in host order.
    static void postUpdateNotification(zvt::MMSManager& connection, const UpdateNotification& notification);

private:
    void addServices();
    bool startAudio();
    void stopAudio();
    bool startUpdates();
    void stopUpdates();
    void wireHUDs();
    bool leaveTopModule();
    bool startFrame();
    void stopFrame();
    bool pumpMessages();
    void tick();
    void takeScreenshotWhenDue();
    void shutDown();

    std::chrono::steady_clock::time_point started_;
    std::filesystem::path programDirectory_;
    std::string bundleNote_;
    StartSequence services_;
    OrderlyExit exit_;
    ModuleRegistry registry_;
    ParameterSet parameters_;
    std::unique_ptr<zvt::MMSManager> connection_;
    zvt::platform::SystemClock audioClock_;
    std::unique_ptr<zvt::AudioMixer> mixer_;
    std::unique_ptr<zvt::SoundManager> sounds_;
    std::unique_ptr<zvt::ControlSoundBank> controlSounds_;
    std::unique_ptr<zvt::platform::BackEnd> backEnd_;
    std::unique_ptr<zvt::Frame> frame_;
    std::unique_ptr<zvt::MessageBox> messageBox_;
    std::unique_ptr<zvt::Label> tooltip_;
    std::unique_ptr<Options> options_;
    std::unique_ptr<zvt::HUDManager> huds_;
    std::unique_ptr<ModuleLoader> loader_;
    std::unique_ptr<UpdateManager> updates_;
    std::string screenshotPath_;
};

}  // namespace tabrina
