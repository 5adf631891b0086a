/*
 * Creates the widgets of one game, with pictures configured below the package's prefix, and keeps
 * the details hidden until the menu selects the game. Button and details go to different parents:
 * addDetailsTo() adds only the pictures and the description, and showDetails() switches those four
 * together.
 */
#include "mainmenu/GameEntryControls.h"

#include "gui/ZContainer.h"
#include "platform/Rect.h"

#include <algorithm>

namespace tabrina {

namespace {

constexpr const char* kCaptionIndent = "   ";

}  // namespace

GameEntryControls::GameEntryControls(const GamePackage& package, std::int32_t number)
    : button_(kButtonStyle),
      background_(package.prefix + ".Background"),
      foreground_(package.prefix + ".Foreground"),
      logo_(package.prefix + ".LOGO"),
      description_(kDescriptionStyle)
{
    button_.setText(kCaptionIndent + package.displayName);
    button_.setUserDefinedId(number);
    description_.setText(package.description);
    showDetails(false);
}

void GameEntryControls::place(const zvt::Rect& gamePanel, std::int32_t inset, std::int32_t textOffset)
{
    // Right edges line up whatever the picture's width: with the panel's right at 1000, an inset
    // of 10 and a picture 300 wide, x becomes 690.
    for (zvt::Picture* picture : {&background_, &foreground_})
        picture->setLocation(gamePanel.right - inset - picture->getWidth(), gamePanel.top + inset);
    logo_.setLocation(gamePanel.left + inset, logo_.getY());
    const auto panelWidth = static_cast<std::int32_t>(gamePanel.width());
    // The logo keeps its own y, so either it or the background may reach lower; the description
    // starts below whichever does.
    const std::int32_t picturesBottom =
        std::max(background_.getY() + background_.getHeight(), logo_.getY() + logo_.getHeight());
    description_.setLocation(gamePanel.left + inset + textOffset, picturesBottom + inset);
    description_.setWidth(panelWidth - 2 * inset - textOffset);
}

void GameEntryControls::addDetailsTo(zvt::ZContainer& screen, std::int32_t z)
{
    screen.addChild(background_, z);
    screen.addChild(foreground_, z + 1);
    screen.addChild(logo_, z + 2);
    screen.addChild(description_, z + 2);
}

void GameEntryControls::showDetails(bool shown)
{
    background_.setShowing(shown);
    foreground_.setShowing(shown);
    logo_.setShowing(shown);
    description_.setShowing(shown);
}

}  // namespace tabrina
