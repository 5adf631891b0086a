#pragma once

namespace datagen {

class Configuration;
struct Studio;

// The options dialog of the toolkit configuration, under "zvt.controls.options": music and
// sound switches with their volume sliders, the four game speeds and their factors, OK and
// cancel, and the version line.
class OptionsDialog {
public:
    static void make(const Studio& studio, Configuration& zvt);
};

}  // namespace datagen
