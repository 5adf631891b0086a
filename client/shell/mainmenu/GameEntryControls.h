#pragma once

#include "mainmenu/GamePackage.h"

#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Picture.h"

#include <cstdint>

namespace zvt {
class ZContainer;
struct Rect;
}  // namespace zvt

namespace tabrina {

// What the menu shows of one game: its selection button, and, while it is selected, its
// logo, background and foreground pictures and its description in the game panel.
class GameEntryControls {
public:
    static constexpr const char* kButtonStyle = "mainmenu.controls.buttons.select";
    static constexpr const char* kDescriptionStyle = "MainMenu.CONTROLS.BUTTONS.MULTILINELABEL";

    // `number` identifies the button in its events.
    GameEntryControls(const GamePackage& package, std::int32_t number);

    zvt::Button& button() { return button_; }
    const zvt::Button& button() const { return button_; }
    // Background and foreground at the panel's right edge, inset; the logo at its inner left
    // edge; the description below the pictures, `textOffset` right of that edge.
    void place(const zvt::Rect& gamePanel, std::int32_t inset, std::int32_t textOffset);
    // The pictures and the description; the button goes into a category panel.
    void addDetailsTo(zvt::ZContainer& screen, std::int32_t z);
    void showDetails(bool shown);
    bool detailsShown() const { return description_.isShowing(); }

private:
    zvt::Button button_;
    zvt::Picture background_;
    zvt::Picture foreground_;
    zvt::Picture logo_;
    zvt::Label description_;
};

}  // namespace tabrina
