#pragma once

#include "audio/Sound.h"
#include "gui/ControlSoundPlayer.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace zvt {

// The controls' sound player over the sound manager: one Sound per control sound, made at its
// first play and kept until the control goes or the bank does. It installs itself while it
// lives, so it must be made after the SoundManager and destroyed before it.
class ControlSoundBank : public ControlSoundPlayer {
public:
    ControlSoundBank();
    ~ControlSoundBank() override;

    void play(const ControlSound& sound) override;
    void forget(const ControlSound& sound) override;
    // The control sounds looked up so far (those without a sound file included).
    std::size_t size() const { return sounds_.size(); }

private:
    // None for a prefix without a sound file, so that it is looked up only once.
    std::unordered_map<const ControlSound*, std::unique_ptr<Sound>> sounds_;
};

}  // namespace zvt
