#pragma once

#include "gui/Insets.h"
#include "gui/InvisibleButton.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace zvt {

class CompoundBitmap;

// A button with eight state pictures (enabled or disabled, toggled or not, pressed or not),
// its text drawn in the picture's inner area, a focus outline and a size that grows to its
// text. A state without its own picture shows the one it falls back to.
class Button : public InvisibleButton {
public:
    static constexpr std::size_t kStateCount = 8;
    static constexpr std::int32_t kMarkerNone = 0;
    static constexpr std::int32_t kMarkerStar = 1;

    // The state pictures from "<prefix>.Button.upAndUntoggledAndEnabled" and its seven kin,
    // "Button.downtextcolor", "Button.downtextshadow" and "Button.textShouldWrap".
    explicit Button(std::string_view prefix);
    ~Button() override;

    bool contains(std::int32_t x, std::int32_t y) const override;
    void textChanged() override;
    void setSize(std::int32_t width, std::int32_t height) override;
    Component* handleEvent(Event& event) override;
    void paint(Bitmap& bitmap) override;
    void showPressedLook() override { repaint(); }
    void showReleasedLook() override { repaint(); }
    void showEnabledLook() override { repaint(); }
    void showDisabledLook() override { repaint(); }
    void toggledChanged() override;

    void setMarker(std::int32_t marker);
    // The picture of the current state.
    const CompoundBitmap& currentPicture() const;
    std::size_t currentState() const;

private:
    void loadPictures(const std::string& prefix);
    bool wrapsText(std::int32_t innerWidth) const;
    std::int32_t innerWidth(std::int32_t width) const { return width - insets_.left - insets_.right; }
    void paintMarker(Bitmap& bitmap, const Rect& textRect) const;
    void paintFocusOutline(Bitmap& bitmap) const;
    std::int32_t lineHeight() const;

    std::array<std::unique_ptr<CompoundBitmap>, kStateCount> ownPictures_;
    std::array<const CompoundBitmap*, kStateCount> pictures_{};
    Color downTextColor_;
    Color downShadowColor_;
    bool hasDownShadow_ = false;
    bool textShouldWrap_ = false;
    Insets insets_;
    std::int32_t marker_ = kMarkerNone;
};

}  // namespace zvt
