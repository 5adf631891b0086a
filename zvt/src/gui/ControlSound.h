#pragma once

#include <string>
#include <string_view>

namespace zvt {

// A sound of a control (a click, a bar sliding in or out, an animation starting), named by the
// configuration prefix its keys lie below. The installed ControlSoundPlayer makes and keeps
// the real sound at the first play, so a control built before the audio starts, or outliving
// it, is never left holding a sound of a mixer that is gone.
class ControlSound {
public:
    explicit ControlSound(std::string_view prefix);
    ControlSound(const ControlSound&) = delete;
    ControlSound& operator=(const ControlSound&) = delete;
    ~ControlSound();

    const std::string& prefix() const { return prefix_; }
    // Nothing without an installed player or without a sound below the prefix.
    void play() const;

private:
    std::string prefix_;
};

}  // namespace zvt
