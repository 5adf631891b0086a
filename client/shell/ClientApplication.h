#pragma once

#include "ModuleLoader.h"
#include "ModuleRegistry.h"
#include "OrderlyExit.h"
#include "ParameterSet.h"
#include "StartSequence.h"

#include "ConnectionHost.h"
#include "Frame.h"
#include "FrameListener.h"
#include "HUDManager.h"
#include "MMSManager.h"
#include "platform/BackEnd.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tabrina {

// The client from start to end: working directory, bundle hand-off, the services in their
// order, the first module, the main loop, and the shut-down in reverse order on every way out.
class ClientApplication : public zvt::ConnectionHost, public zvt::FrameListener {
public:
    static constexpr const char* kFirstModule = "login";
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

private:
    void addServices();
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
    std::unique_ptr<zvt::platform::BackEnd> backEnd_;
    std::unique_ptr<zvt::Frame> frame_;
    std::unique_ptr<zvt::HUDManager> huds_;
    std::unique_ptr<ModuleLoader> loader_;
    std::string screenshotPath_;
};

}  // namespace tabrina
