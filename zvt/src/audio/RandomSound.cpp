/*
 * Builds a numbered set of sounds from configuration and picks among them with std::rand, so the
 * sequence follows the process-wide seed.
 */
#include "audio/RandomSound.h"

#include "base/ConfigManager.h"

#include <cstdlib>
#include <string>

namespace zvt {

RandomSound::RandomSound(std::string_view prefix)
{
    const std::string list = std::string(prefix) + ".RandomSound";
    std::int32_t count = 0;
    ConfigManager::getInt(list, "elements", count);
    for (std::int32_t i = 0; i < count; ++i) {
        sounds_.push_back(std::make_unique<Sound>(list + "(" + std::to_string(i) + ")"));
    }
}

Sound* RandomSound::pick(Candidates candidates)
{
    std::vector<Sound*> chosen;
    for (const auto& sound : sounds_) {
        // A paused sound counts as idle here, so OnlyIdle can pick it and playRandom then sets it
        // playing again.
        if (candidates == Candidates::All || !sound->isPlaying()) {
            chosen.push_back(sound.get());
        }
    }
    if (chosen.empty()) {
        for (const auto& sound : sounds_) {
            chosen.push_back(sound.get());
        }
    }
    // With no sounds at all, the remainder below would divide by zero.
    if (chosen.empty()) {
        return nullptr;
    }
    return chosen[static_cast<std::size_t>(std::rand()) % chosen.size()];
}

Sound* RandomSound::playRandom(std::int32_t repetitions, Candidates candidates)
{
    Sound* sound = pick(candidates);
    if (sound != nullptr) {
        sound->play(repetitions, 0);
    }
    return sound;
}

}  // namespace zvt
