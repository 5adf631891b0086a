/*
 * Builds one column of the menu and refits it to its children: the constructor puts the heading in
 * first, and each add() appends a button and measures again.
 */
#include "mainmenu/CategoryPanel.h"

#include "base/ConfigManager.h"

#include <algorithm>
#include <string>

namespace tabrina {

CategoryPanel::CategoryPanel(std::string_view type)
    : BoxContainer(kPanelStyle, zvt::Orientation::Vertical), heading_(kLabelStyle)
{
    const char* text = nullptr;
    const bool named = zvt::ConfigManager::lookup("mainmenu.categorylabels." + std::string(type), "text", &text) &&
                       text != nullptr;
    heading_.setText(named ? std::string_view(text) : type);
    addChild(heading_);
    fitToChildren();
}

void CategoryPanel::add(zvt::Component& button)
{
    addChild(button);
    fitToChildren();
}

void CategoryPanel::fitToChildren()
{
    // The width starts from the present one, so refitting can widen the panel but never narrows
    // it; the height is summed afresh from the children.
    const zvt::Insets& insets = getInsets();
    std::int32_t width = getWidth() - insets.left - insets.right;
    std::int32_t height = 0;
    for (const zvt::Component* child : children()) {
        width = std::max(width, child->getWidth());
        height += child->getHeight();
    }
    // Resizing lays the column out again.
    setSize(width + insets.left + insets.right, height + insets.top + insets.bottom);
}

}  // namespace tabrina
