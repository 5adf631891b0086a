#pragma once

#include "audio/Sound.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zvt {

enum class Candidates : std::uint8_t { All, OnlyIdle };

// One of several sounds, from "<prefix>.RandomSound(i)" for i below "<prefix>.RandomSound.elements".
class RandomSound {
public:
    explicit RandomSound(std::string_view prefix);

    // With OnlyIdle the sounds not playing, or all of them when every one plays; none when empty.
    Sound* pick(Candidates candidates);
    // pick, then play(repetitions, 0); none when there is no sound.
    Sound* playRandom(std::int32_t repetitions, Candidates candidates);
    std::size_t size() const { return sounds_.size(); }
    Sound& at(std::size_t index) { return *sounds_.at(index); }

private:
    std::vector<std::unique_ptr<Sound>> sounds_;
};

}  // namespace zvt
