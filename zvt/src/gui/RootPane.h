#pragma once

#include "base/CursorList.h"
#include "gui/Container.h"
#include "gui/EventListener.h"

#include <cstdint>
#include <string_view>

namespace zvt {

class Frame;
class MessageBoxComponent;

// The top of the component tree, 640 x 480 under the frame: the screens (the last one is
// visible), overlay layers below and above the modal component, the modal message box or
// options panel, and the tooltip. Its invalidations go to the frame's dirty rectangle.
//
// The tooltip label, the message box and the options panel are controls built on this
// toolkit; the client installs them once they exist. Until then there is no tooltip, and a
// message box cannot be shown.
class RootPane : public Container, public EventListener {
public:
    static constexpr std::int32_t kWidth = 640;
    static constexpr std::int32_t kHeight = 480;
    static constexpr std::int32_t kEscape = 27;
    static constexpr std::int32_t kCancelResult = 2;
    static constexpr const char* kMissingScreenText = "Casino Error #323. Please restart";

    explicit RootPane(Frame& frame);

    void installTooltip(Component& tooltip);
    // The box may go before the root: the root then has no message box again.
    void installMessageBox(MessageBoxComponent& messageBox);
    void installOptions(Component& options);

    // Hides the visible screen and shows this one on top.
    void pushScreen(Component& screen);
    Component* visibleScreen();
    void addToLowerLayer(Component& component);
    void removeFromLowerLayer(Component& component);
    void addToUpperLayer(Component& component);
    void removeFromUpperLayer(Component& component);

    // False when a modal component is already up or no message box is installed.
    bool showMessageBox(std::int32_t kind, std::string_view text);
    void showOptions(bool shown);
    Component* getModal() const { return modal_; }
    bool isMessageBoxUp() const;
    // Places the tooltip centred above `mouse`, inside the screen.
    void showTooltip(Point mouse, std::string_view text);
    void hideTooltip();

    Point toScreen(Point point) const override { return point; }
    void invalidate(const Rect& rect) override;
    Component* handleEvent(Event& event) override;
    void paint(Bitmap& bitmap) override;
    void removeChild(Component& child) override;
    void layout(std::int32_t) override {}
    // The message box's answer.
    void onEvent(const Event& event) override;

private:
    // Upper or lower layer hit test, last to first.
    static Component* deliverToLayer(const CursorList<Component>& layer, Event& event);
    static void paintLayer(const CursorList<Component>& layer, Bitmap& bitmap);
    static void paintOverlay(Component& component, Bitmap& bitmap);
    void closeMessageBox(std::int32_t result);
    // The installed box still exists (its result source is still linked to the root).
    bool hasMessageBox() const;
    void addToLayer(CursorList<Component>& layer, Component& component);
    void removeFromLayer(CursorList<Component>& layer, Component& component);

    Frame& frame_;
    CursorList<Component> screens_;
    CursorList<Component> lowerLayer_;
    CursorList<Component> upperLayer_;
    Component* modal_ = nullptr;
    Component* tooltip_ = nullptr;
    Component* options_ = nullptr;
    MessageBoxComponent* messageBox_ = nullptr;
    const EventSource* messageBoxResults_ = nullptr;
    bool painting_ = false;
};

}  // namespace zvt
