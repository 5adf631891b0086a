#pragma once

#include "options/Options.h"
#include "start/ModuleLoader.h"
#include "start/ModuleRegistry.h"
#include "start/ParameterSet.h"

#include "audio/AudioMixer.h"
#include "audio/ControlSoundBank.h"
#include "audio/SoundManager.h"
#include "base/ExitHandler.h"
#include "gui/Frame.h"
#include "gui/Label.h"
#include "gui/MessageBox.h"
#include "hud/HUDManager.h"
#include "net/ConnectionHost.h"
#include "net/MMSManager.h"
#include "platform/HeadlessBackEnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace keystest {

// The client as it stands before its first screen, on a window without a screen and a silent
// sound output, in the order the client starts its services: the log, the main and toolkit
// configurations, the connection manager over the local game server, the fonts, the mixer
// with the sound manager and the controls' sounds, the frame with its message box, tooltip
// and options dialog, the HUD manager, and the module loader with every module the client
// enters. Message boxes are answered OK at once.
class ClientRig : public zvt::ConnectionHost, public zvt::ExitHandler {
public:
    ClientRig();
    ~ClientRig() override;
    ClientRig(const ClientRig&) = delete;
    ClientRig& operator=(const ClientRig&) = delete;

    zvt::Frame& frame() { return *frame_; }
    zvt::MessageBox& messageBox() { return *messageBox_; }
    tabrina::Options& options() { return *options_; }
    zvt::HUDManager& huds() { return *huds_; }

    // As the client loads a screen: its configuration, then the module made by its factory.
    tabrina::GameContainer* loadModule(std::string_view name);
    // Connects for fun, is greeted and logged on, and has the balance shown: where the client
    // stands when the main menu has opened a table.
    bool logOnForFun();
    // Runs the connection, the frame and the timers in real time until `done` holds; false
    // after five seconds.
    bool pumpUntil(const std::function<bool()>& done);

    std::int32_t runMessageBox(std::int32_t kind, std::string_view text) override;
    void restartClient() override {}
    void exitOrderly() override {}

private:
    std::unique_ptr<zvt::MMSManager> connection_;
    std::unique_ptr<zvt::AudioMixer> mixer_;
    std::unique_ptr<zvt::SoundManager> sounds_;
    std::unique_ptr<zvt::ControlSoundBank> controlSounds_;
    zvt::platform::HeadlessBackEnd backEnd_;
    std::unique_ptr<zvt::Frame> frame_;
    std::unique_ptr<zvt::MessageBox> messageBox_;
    std::unique_ptr<zvt::Label> tooltip_;
    std::unique_ptr<tabrina::Options> options_;
    std::unique_ptr<zvt::HUDManager> huds_;
    tabrina::ModuleRegistry registry_;
    std::unique_ptr<tabrina::ModuleLoader> loader_;
    tabrina::ParameterSet parameters_;
};

}  // namespace keystest
