#pragma once

namespace datagen {

class Configuration;
struct Studio;

// The four HUDs of the toolkit configuration: the table-game HUD with its strip, console and
// stat columns, the machine-game HUD, and the tournament and null HUDs of base controls.
class HudData {
public:
    static void make(const Studio& studio, Configuration& zvt);
};

}  // namespace datagen
