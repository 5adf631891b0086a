#pragma once

#include "sound/Audio.h"

#include <string_view>

namespace datagen {

// Phrases spoken by espeak-ng (22050 Hz mono), trimmed of leading and trailing silence.
class Speech {
public:
    static Audio say(std::string_view phrase);
};

}  // namespace datagen
