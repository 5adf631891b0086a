/*
 * Creates a table screen's buttons, labels and toolbars from configuration keys under one prefix
 * and hands them to the caller, who owns them. The table itself gets only a reference through
 * add(), so the caller must keep each one as long as the table uses it.
 */
#include "TableWidgets.h"

#include "gui/Button.h"
#include "gui/ButtonBar.h"

namespace tabrina {

TableWidgets::TableWidgets(zvt::ZContainer& table, std::string_view prefix, zvt::EventListener& clicks)
    : table_(table), prefix_(prefix), clicks_(clicks)
{
}

// The prefix "table" and the name "deal" give "table.deal".
std::string TableWidgets::key(std::string_view name) const { return prefix_ + "." + std::string(name); }

std::int32_t TableWidgets::number(std::string_view name, std::int32_t fallback) const
{
    // Starting from the fallback means that it is returned whenever the lookup writes nothing.
    std::int32_t value = fallback;
    zvt::ConfigManager::getInt(prefix_, name, value);
    return value;
}

void TableWidgets::add(zvt::Component& component, std::int32_t depth) const { table_.addChild(component, depth); }

std::unique_ptr<zvt::Button> TableWidgets::button(std::string_view name, std::int32_t depth) const
{
    auto made = make<zvt::Button>(name, depth);
    listen(*made);
    return made;
}

std::unique_ptr<zvt::Button> TableWidgets::optionalButton(std::string_view name, std::int32_t depth) const
{
    auto made = optional<zvt::Button>(name, depth);
    // A missing key gives null, which is handed on, so the caller has to test the result.
    if (made)
        listen(*made);
    return made;
}

std::unique_ptr<zvt::Button> TableWidgets::label(std::string_view name, std::int32_t depth) const
{
    auto made = std::make_unique<zvt::Button>(key(name));
    // A label is not connected to the click listener, unlike button() and barButton().
    makeLabel(*made);
    add(*made, depth);
    return made;
}

std::unique_ptr<zvt::Button> TableWidgets::optionalLabel(std::string_view name, std::int32_t depth) const
{
    auto made = optional<zvt::Button>(name, depth);
    if (made)
        makeLabel(*made);
    return made;
}

std::unique_ptr<zvt::Button> TableWidgets::barButton(std::string_view name) const
{
    auto made = std::make_unique<zvt::Button>(key(name));
    // The button is not added to the table; toolbar() or the caller gives it a parent.
    listen(*made);
    return made;
}

std::unique_ptr<zvt::ButtonBar> TableWidgets::toolbar(std::string_view name, std::int32_t depth,
                                                      const std::vector<zvt::Button*>& buttons, std::int32_t gap) const
{
    auto bar = make<zvt::ButtonBar>(name, depth, zvt::Orientation::Horizontal);
    zvt::BoxContainer& row = bar->buttons();
    // The spacing and all the buttons must be in place before layout() arranges the row.
    row.setSpacing(gap, 0);
    for (zvt::Button* button : buttons)
        row.addChild(*button);
    row.layout(0);
    return bar;
}

void TableWidgets::listen(zvt::Button& button) const { button.actionEvents().addListener(clicks_); }

void TableWidgets::makeLabel(zvt::Button& button)
{
    button.setEnabled(false);
    button.setShowing(false);
}

}  // namespace tabrina
