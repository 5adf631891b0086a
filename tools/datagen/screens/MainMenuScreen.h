#pragma once

namespace datagen {

class Configuration;
struct Studio;

// The main menu: its configuration "MainMenu", and the game packages of configuration "main"
// whose pictures stand in its game panel.
class MainMenuScreen {
public:
    static void make(const Studio& studio);
    static void packages(const Studio& studio, Configuration& main);
};

}  // namespace datagen
