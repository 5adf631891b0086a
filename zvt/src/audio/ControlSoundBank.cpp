/*
 * Plays control sounds through Sound objects cached by the address of their ControlSound. An entry
 * must be dropped with forget() before its control sound goes, or another one at the same address
 * would play the old sound.
 */
#include "audio/ControlSoundBank.h"

#include "gui/ControlSound.h"

namespace zvt {

namespace {

constexpr std::int32_t kPlayOnce = 0;
constexpr std::int32_t kNoFadeIn = 0;

}  // namespace

ControlSoundBank::ControlSoundBank() { install(this); }

ControlSoundBank::~ControlSoundBank()
{
    // A bank installed later stays in place.
    if (installed() == this) {
        install(nullptr);
    }
}

void ControlSoundBank::play(const ControlSound& sound)
{
    auto found = sounds_.find(&sound);
    if (found == sounds_.end()) {
        std::unique_ptr<Sound> made = soundFileOf(sound.prefix()).empty() ? nullptr : std::make_unique<Sound>(sound.prefix());
        found = sounds_.emplace(&sound, std::move(made)).first;
    }
    if (found->second != nullptr) {
        found->second->play(kPlayOnce, kNoFadeIn);
    }
}

void ControlSoundBank::forget(const ControlSound& sound) { sounds_.erase(&sound); }

}  // namespace zvt
