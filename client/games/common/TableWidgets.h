#pragma once

#include "base/ConfigManager.h"
#include "gui/ZContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zvt {
class Button;
class ButtonBar;
class EventListener;
}  // namespace zvt

namespace tabrina {

// Makes a table screen's components from the keys below the table's prefix and puts them on
// the table at the depth asked; the clicks of the buttons made here reach the screen.
class TableWidgets {
public:
    // `table` and `clicks` must outlive what is made here.
    TableWidgets(zvt::ZContainer& table, std::string_view prefix, zvt::EventListener& clicks);

    const std::string& prefix() const { return prefix_; }
    std::string key(std::string_view name) const;
    std::int32_t number(std::string_view name, std::int32_t fallback) const;
    void add(zvt::Component& component, std::int32_t depth) const;

    // A T built from the key and the further arguments, on the table.
    template <typename T, typename... Arguments>
    std::unique_ptr<T> make(std::string_view name, std::int32_t depth, Arguments&&... arguments) const
    {
        auto made = std::make_unique<T>(key(name), std::forward<Arguments>(arguments)...);
        add(*made, depth);
        return made;
    }
    // The same, or nothing when the table's configuration lacks the key.
    template <typename T>
    std::unique_ptr<T> optional(std::string_view name, std::int32_t depth) const
    {
        return zvt::ConfigManager::exists(key(name)) ? make<T>(name, depth) : nullptr;
    }

    std::unique_ptr<zvt::Button> button(std::string_view name, std::int32_t depth) const;
    std::unique_ptr<zvt::Button> optionalButton(std::string_view name, std::int32_t depth) const;
    // A button that only shows a text: disabled, and hidden until the screen gives it one.
    std::unique_ptr<zvt::Button> label(std::string_view name, std::int32_t depth) const;
    std::unique_ptr<zvt::Button> optionalLabel(std::string_view name, std::int32_t depth) const;
    // A button for a toolbar, which holds it instead of the table.
    std::unique_ptr<zvt::Button> barButton(std::string_view name) const;
    // A horizontal bar with the buttons left to right, `gap` pixels apart.
    std::unique_ptr<zvt::ButtonBar> toolbar(std::string_view name, std::int32_t depth,
                                            const std::vector<zvt::Button*>& buttons, std::int32_t gap) const;

private:
    void listen(zvt::Button& button) const;
    static void makeLabel(zvt::Button& button);

    zvt::ZContainer& table_;
    std::string prefix_;
    zvt::EventListener& clicks_;
};

}  // namespace tabrina
