#pragma once

#include "base/ConfigManager.h"
#include "base/ExitHandler.h"
#include "base/Log.h"
#include "gui/Container.h"
#include "gui/FontManager.h"
#include "gui/Frame.h"
#include "platform/HeadlessBackEnd.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace logintest {

class IgnoredExit : public zvt::ExitHandler {
public:
    void exitOrderly() override {}
};

// A working directory of the test's own that sees the generated data set, so that the files
// the client writes there (log, remembered login, options) belong to this test alone.
class WorkingCopy {
public:
    WorkingCopy()
        : previous_(std::filesystem::current_path()),
          directory_(std::filesystem::temp_directory_path() /
                     ("login_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count_)))
    {
        std::filesystem::create_directories(directory_);
        for (const auto& entry : std::filesystem::directory_iterator(CASINO_RUNTIME_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("Conf.") || name == "casino.ini" || name == "Resources" || name == "kelvary")
                std::filesystem::create_symlink(entry.path(), directory_ / name);
        }
        std::filesystem::current_path(directory_);
    }
    ~WorkingCopy()
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(directory_);
    }
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    const std::filesystem::path& path() const { return directory_; }

private:
    static inline int count_ = 0;
    std::filesystem::path previous_;
    std::filesystem::path directory_;
};

// The headless frame over the data set with the configurations a screen needs.
class ScreenEnvironment {
public:
    ScreenEnvironment()
    {
        zvt::Log::initialize();
        zvt::ConfigManager::load("main");
        zvt::ConfigManager::load("zvt");
        zvt::FontManager::initialize();
        frame_ = zvt::Frame::create(backEnd_, exits_);
    }
    ~ScreenEnvironment()
    {
        frame_.reset();
        zvt::FontManager::shutdown();
        zvt::ConfigManager::unload("main");
        zvt::ConfigManager::unload("zvt");
        zvt::Log::closeLog();
    }
    ScreenEnvironment(const ScreenEnvironment&) = delete;
    ScreenEnvironment& operator=(const ScreenEnvironment&) = delete;

    zvt::Frame& frame() { return *frame_; }

private:
    zvt::platform::HeadlessBackEnd backEnd_;
    IgnoredExit exits_;
    std::unique_ptr<zvt::Frame> frame_;
};

// The control of that name below `root`, or nothing.
template <typename T>
T* findNamed(zvt::Container& root, std::string_view name)
{
    for (zvt::Component* child : root.children()) {
        if (child->getName() == name) {
            if (T* found = dynamic_cast<T*>(child))
                return found;
        }
        if (auto* container = dynamic_cast<zvt::Container*>(child)) {
            if (T* found = findNamed<T>(*container, name))
                return found;
        }
    }
    return nullptr;
}

// Shown on the screen: the component and every container above it are showing.
inline bool isShown(const zvt::Component* component)
{
    for (; component != nullptr; component = component->getParent()) {
        if (!component->isShowing())
            return false;
    }
    return true;
}

inline void loadConfiguration(const std::string& text)
{
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    zvt::ConfigManager::store().loadStream(stream);
    std::fclose(stream);
}

}  // namespace logintest
