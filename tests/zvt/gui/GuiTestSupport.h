/*
 * Supplies the helpers that the GUI tests share: scoped set-up of configuration, log and fonts,
 * and components, listeners and exit handlers that record what happens to them. The scoped classes
 * change global state in their constructors and undo it in their destructors, so the order in
 * which a test declares them matters. A WorkingDirectory has to be declared before them, as they
 * write or read their files there. The recording classes keep copies of events in order of arrival
 * for the test to inspect.
 */
#pragma once

#include "WorkingDirectory.h"
#include "base/ConfigManager.h"
#include "base/ExitHandler.h"
#include "base/Log.h"
#include "base/TimerService.h"
#include "gui/Bitmap.h"
#include "gui/Component.h"
#include "gui/EventListener.h"
#include "gui/FontManager.h"
#include "gui/Frame.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zvt_test {

// Configuration lines merged into the store for as long as the object lives; the top-level
// names they use are unloaded afterwards.
class Configuration {
public:
    // Each topLevelNames entry is unloaded in the destructor and nothing else is, so the list must
    // cover the first part of every key in lines. The names are copied into strings because the
    // views may no longer be valid by then.
    Configuration(const WorkingDirectory& directory, std::initializer_list<std::string_view> lines,
                  std::initializer_list<std::string_view> topLevelNames)
        : names_(topLevelNames.begin(), topLevelNames.end())
    {
        std::string text;
        for (const std::string_view line : lines) {
            text.append(line).append("\n");
        }
        // The counter is shared by all instances and raised before use, so the first file is
        // Conf.test.1.txt and a second Configuration in the same directory does not overwrite it.
        const std::string file = "Conf.test." + std::to_string(++files_) + ".txt";
        directory.write(file, text);
        zvt::ConfigManager::loadFile((directory.path() / file).string());
    }
    // A copy would unload the same names when it died, while the other object was still in use.
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;
    ~Configuration()
    {
        for (const std::string& name : names_) {
            zvt::ConfigManager::unload(name);
        }
    }

private:
    static inline int files_ = 0;
    std::vector<std::string> names_;
};

// The log of the test, in its working directory.
class LogCapture {
public:
    explicit LogCapture(const WorkingDirectory& directory) : directory_(directory) { zvt::Log::initialize(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { zvt::Log::closeLog(); }

    // Reads the file again on each call, so a test also sees what was logged since the last look.
    std::string text() const { return directory_.read(zvt::Log::kFileName); }
    bool contains(std::string_view piece) const { return text().find(piece) != std::string::npos; }

private:
    // Only a reference is kept, so the directory must outlive the capture.
    const WorkingDirectory& directory_;
};

// The five font faces from Debian's DejaVu files, found through the font directory.
class DejaVuFonts {
public:
    explicit DejaVuFonts(const WorkingDirectory& directory)
        : configuration_(directory,
                         {"zvt.fonts(0).ttf.FILE=DejaVuSansMono.ttf", "zvt.fonts(1).ttf.FILE=DejaVuSerif.ttf",
                          "zvt.fonts(2).ttf.FILE=DejaVuSans.ttf", "zvt.fonts(2).ttf.BOLDFILE=DejaVuSans-Bold.ttf",
                          "zvt.fonts(3).ttf.FILE=DejaVuSansMono-Bold.ttf", "zvt.fonts(4).ttf.FILE=DejaVuSerif-Italic.ttf",
                          "zvt.defaultfont.font.face=FontFace_SANS", "zvt.defaultfont.font.pointsize=14"},
                         {"zvt"})
    {
        // The member configuration_ is complete before this body runs, so the font settings are
        // loaded by now. On the way out shutdown runs first and the settings are unloaded after
        // it.
        zvt::FontManager::initialize();
    }
    DejaVuFonts(const DejaVuFonts&) = delete;
    DejaVuFonts& operator=(const DejaVuFonts&) = delete;
    ~DejaVuFonts() { zvt::FontManager::shutdown(); }

private:
    Configuration configuration_;
};

// Every event it hears.
class EventRecorder : public zvt::EventListener {
public:
    void onEvent(const zvt::Event& event) override { events.push_back(event); }
    std::vector<zvt::Event> ofType(std::int32_t type) const
    {
        std::vector<zvt::Event> found;
        for (const zvt::Event& event : events) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    std::vector<zvt::Event> events;
};

// A rectangle of one colour that remembers what reached handleEvent.
class Block : public zvt::Component {
public:
    // The picture is a single pixel that paint stretches over the whole block, so a colour change
    // touches one pixel whatever the size.
    explicit Block(zvt::Rect bounds, std::uint32_t colour = 0xFF808080) : picture_(1, 1, zvt::ImageKind::Opaque)
    {
        picture_.surface().setPixel(0, 0, colour);
        setLocation(bounds.left, bounds.top);
        setSize(static_cast<std::int32_t>(bounds.width()), static_cast<std::int32_t>(bounds.height()));
    }

    void setColour(std::uint32_t colour)
    {
        picture_.surface().setPixel(0, 0, colour);
        repaint();
    }

    zvt::Component* handleEvent(zvt::Event& event) override
    {
        // Recorded before the base class handles the event, which it receives by non-const
        // reference and could change.
        received.push_back(event);
        return zvt::Component::handleEvent(event);
    }

    void paint(zvt::Bitmap& bitmap) override
    {
        ++paints;
        // Position 0, 0 is the block's own corner: the bitmap passed in is already shifted to the
        // component.
        bitmap.drawStretched(picture_, 0, 0, getWidth(), getHeight());
    }

    std::vector<zvt::Event> receivedOfType(std::int32_t type) const
    {
        std::vector<zvt::Event> found;
        for (const zvt::Event& event : received) {
            if (event.type == type) {
                found.push_back(event);
            }
        }
        return found;
    }

    std::vector<zvt::Event> received;
    int paints = 0;

private:
    zvt::Bitmap picture_;
};

// Records the orderly exits instead of ending the process.
class RecordingExit : public zvt::ExitHandler {
public:
    // Returns to the caller, so code after an exit request goes on running in a test, and repeated
    // exits can be counted.
    void exitOrderly() override { ++exits; }
    int exits = 0;
};

// Handles the window's messages and runs the timers every 20 ms, until `done` holds or the
// patience runs out.
template <typename Done>
bool pumpUntil(zvt::Frame& frame, const Done& done, std::chrono::milliseconds patience)
{
    const auto start = std::chrono::steady_clock::now();
    // The condition is tested after messages and timers have had their turn. With a patience of
    // zero it is not tested at all, and a condition that comes true during the last sleep is
    // missed: at 50 ms the turns start at about 0, 20 and 40.
    while (std::chrono::steady_clock::now() - start < patience) {
        frame.pumpMessages();
        zvt::TimerService::instance().tick();
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace zvt_test
