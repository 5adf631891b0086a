#pragma once

#include <memory>

namespace tabrina {

class GameContainer;
class ParameterSet;

// The factory of the module "MainMenu" in the client: the menu with the running update
// manager's packages and the frame's message box, under the table-game HUD.
class MainMenuModule {
public:
    static std::unique_ptr<GameContainer> create(ParameterSet& parameters);
};

}  // namespace tabrina
