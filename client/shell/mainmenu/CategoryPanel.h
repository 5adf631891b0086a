#pragma once

#include "gui/BoxContainer.h"
#include "gui/Label.h"

#include <string_view>

namespace tabrina {

// One category of the menu: its heading and the buttons of its games beneath it.
class CategoryPanel : public zvt::BoxContainer {
public:
    static constexpr const char* kPanelStyle = "MainMenu.CONTROLS.CATEGORYPANEL";
    static constexpr const char* kLabelStyle = "mainmenu.labels.categoryLabel";

    // The heading is "mainmenu.categorylabels.<type>.text", or the type itself.
    explicit CategoryPanel(std::string_view type);

    void add(zvt::Component& button);

private:
    void fitToChildren();

    zvt::Label heading_;
};

}  // namespace tabrina
