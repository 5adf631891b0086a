#pragma once

#include "gui/Component.h"
#include "gui/EventListener.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zvt {

class Scrollbar;

// The table-game HUD's console: message lines wrapped to its inner width, the newest at the
// bottom. A numbered message (owner and number both non-zero) that repeats the owner and number
// of the message before it replaces that message's lines, so a running line such as the total
// bet is updated in place. Reads the component keys and "TableGameConsole.paddingX" /
// "TableGameConsole.paddingY" below its prefix.
class HUDConsole : public Component, public EventListener {
public:
    explicit HUDConsole(std::string_view prefix);
    ~HUDConsole() override;

    // The bar whose value is the first line shown; not owned, may be null.
    void attachScrollbar(Scrollbar* scrollbar);
    void showMessage(const void* owner, std::int32_t number, std::u16string_view text);
    void clear();

    const std::vector<std::u16string>& lines() const { return lines_; }
    std::int32_t firstShownLine() const { return firstShown_; }
    std::int32_t visibleLines() const;

    void paint(Bitmap& bitmap) override;
    // The bar's value changes.
    void onEvent(const Event& event) override;

private:
    std::int32_t innerWidth() const;
    std::int32_t lineHeight() const;
    void showEnd();

    std::int32_t paddingX_ = 0;
    std::int32_t paddingY_ = 0;
    std::vector<std::u16string> lines_;
    const void* lastOwner_ = nullptr;
    std::int32_t lastNumber_ = 0;
    std::size_t lastMessageStart_ = 0;
    std::int32_t firstShown_ = 0;
    Scrollbar* scrollbar_ = nullptr;
};

}  // namespace zvt
