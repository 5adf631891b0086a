/*
 * Stacks what the client shows and decides who gets each event. Painting runs from back to front:
 * top screen, lower layer, modal component, upper layer, tooltip. Events run the other way, and a
 * modal component cuts off the lower layer and the screen. Showing the message box pushes a tab
 * group, and its answer pops that group and goes out through the frame's message queue. Children
 * leave through removeChild, which also clears the lists and pointers that decide painting and
 * event delivery.
 */
#include "gui/RootPane.h"

#include "gui/Bitmap.h"
#include "gui/Frame.h"
#include "gui/MessageBoxComponent.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr std::int32_t kMissingScreenRowStep = 16;
constexpr std::int32_t kMissingScreenLastRow = 624;
constexpr Color kWhite = 0x00FFFFFF;
constexpr double kTooltipLift = 1.3;

// Moves the component's bounds by the bitmap's current origin, so that they can be compared with
// the clip rectangle.
Rect onScreen(const Component& component, const Bitmap& bitmap)
{
    return component.getBounds().translated(bitmap.origin().x, bitmap.origin().y);
}

}  // namespace

RootPane::RootPane(Frame& frame) : frame_(frame) { Container::setSize(kWidth, kHeight); }

void RootPane::installTooltip(Component& tooltip)
{
    // Hidden before it joins the tree, so nothing appears until showTooltip has given it a text
    // and a place.
    tooltip_ = &tooltip;
    tooltip.setShowing(false);
    addChild(tooltip);
}

void RootPane::installMessageBox(MessageBoxComponent& messageBox)
{
    messageBox_ = &messageBox;
    // The result source is remembered on its own so that hasMessageBox can test the link without
    // touching the box. The box becomes a child only while it is shown.
    messageBoxResults_ = &messageBox.resultEvents();
    messageBox.resultEvents().addListener(*this);
}

void RootPane::installOptions(Component& options) { options_ = &options; }

void RootPane::pushScreen(Component& screen)
{
    if (Component* current = visibleScreen()) {
        current->setShowing(false);
    }
    if (!hasChild(screen)) {
        screen.setShowing(true);
        addChild(screen);
        screens_.append(&screen);
    }
    frame_.addDirtyRect({0, 0, kWidth, kHeight});
}

Component* RootPane::visibleScreen() { return screens_.last(); }

// A component already in the layer is left alone, so it keeps its place. A new one goes to the
// end, where it is painted over the others and is offered events first.
void RootPane::addToLayer(CursorList<Component>& layer, Component& component)
{
    if (layer.contains(&component)) {
        return;
    }
    layer.append(&component);
    addChild(component);
    frame_.addDirtyRect(component.getBounds());
}

void RootPane::removeFromLayer(CursorList<Component>& layer, Component& component)
{
    if (layer.remove(&component)) {
        const Rect bounds = component.getBounds();
        removeChild(component);
        frame_.addDirtyRect(bounds);
    }
}

void RootPane::addToLowerLayer(Component& component) { addToLayer(lowerLayer_, component); }
void RootPane::removeFromLowerLayer(Component& component) { removeFromLayer(lowerLayer_, component); }
void RootPane::addToUpperLayer(Component& component) { addToLayer(upperLayer_, component); }
void RootPane::removeFromUpperLayer(Component& component) { removeFromLayer(upperLayer_, component); }

bool RootPane::showMessageBox(std::int32_t kind, std::string_view text)
{
    if (modal_ != nullptr || !hasMessageBox()) {
        return false;
    }
    // Pairs with the popTabGroup in closeMessageBox; both name this pane as the owner.
    frame_.input().pushTabGroup(*this);
    modal_ = messageBox_;
    messageBox_->setText(text);
    messageBox_->setKind(kind);
    // Centred only after text and kind are set, so the size used is the one they lead to. A 300 x
    // 200 box lands at (170, 140).
    messageBox_->setLocation((kWidth - messageBox_->getWidth()) / 2, (kHeight - messageBox_->getHeight()) / 2);
    addChild(*messageBox_);
    return true;
}

// messageBox_ is not reset when the box goes away, so this must hold before the pointer is used to
// show it.
bool RootPane::hasMessageBox() const { return messageBox_ != nullptr && isLinkedTo(messageBoxResults_); }

// The null test matters: before a box is installed both pointers are null and would compare equal.
bool RootPane::isMessageBoxUp() const { return modal_ != nullptr && modal_ == messageBox_; }

void RootPane::closeMessageBox(std::int32_t result)
{
    modal_ = nullptr;
    removeChild(*messageBox_);
    frame_.input().popTabGroup(*this);
    // The answer travels as a frame message, the base plus the result, so Escape posts the base
    // plus 2.
    frame_.postMessage(Frame::kMessageBoxResultBase + result);
}

void RootPane::onEvent(const Event& event)
{
    if (event.type == CLICKED && isMessageBoxUp() && event.source == messageBox_) {
        closeMessageBox(event.b);
    }
}

// The panel does not replace a modal component that is already up, and hiding it leaves a message
// box alone.
void RootPane::showOptions(bool shown)
{
    if (options_ == nullptr) {
        return;
    }
    if (shown && modal_ == nullptr) {
        modal_ = options_;
        addChild(*options_);
    } else if (!shown && modal_ == options_) {
        modal_ = nullptr;
        removeChild(*options_);
    }
}

void RootPane::showTooltip(Point mouse, std::string_view text)
{
    if (tooltip_ == nullptr) {
        return;
    }
    tooltip_->setText(text);
    // Measured after setText, since the text can change the size.
    const std::int32_t width = tooltip_->getWidth();
    const std::int32_t height = tooltip_->getHeight();
    // For a 100 x 20 tooltip and the mouse at (630, 10), x is 580 cut to 539, and y is 10 - 26 =
    // -16 raised to 1. The inner max keeps the upper bound from falling below 1, which std::clamp
    // requires.
    const std::int32_t x = std::clamp(mouse.x - width / 2, 1, std::max(1, kWidth - width - 1));
    const auto lifted = static_cast<std::int32_t>(mouse.y - kTooltipLift * height);
    const std::int32_t y = std::clamp(lifted, 1, std::max(1, kHeight - height - 1));
    tooltip_->setLocation(x, y);
    tooltip_->setShowing(true);
    frame_.startTooltipCountdown();
}

void RootPane::hideTooltip()
{
    if (tooltip_ != nullptr) {
        tooltip_->setShowing(false);
    }
}

void RootPane::invalidate(const Rect& rect)
{
    frame_.addDirtyRect(rect);
    if (modal_ != nullptr) {
        frame_.requestRepaint();
    }
}

Component* RootPane::deliverToLayer(const CursorList<Component>& layer, Event& event)
{
    // A handler can change the layer while it runs, so the loop walks a copy and asks the live
    // list before using each member.
    const std::vector<Component*> members(layer.begin(), layer.end());
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        Component* component = *member;
        if (!layer.contains(component) || !component->isShowing() || !component->contains(event.x, event.y)) {
            continue;
        }
        // Handlers get coordinates relative to the component: (120, 60) becomes (20, 10) for one
        // at (100, 50). They are restored below if it declines, but stay shifted once it takes the
        // event.
        event.x -= component->getX();
        event.y -= component->getY();
        if (Component* taken = component->handleEvent(event)) {
            return taken;
        }
        event.x += component->getX();
        event.y += component->getY();
    }
    return nullptr;
}

Component* RootPane::handleEvent(Event& event)
{
    if (Component* taken = deliverToLayer(upperLayer_, event)) {
        return taken;
    }
    if (modal_ == nullptr) {
        if (Component* taken = deliverToLayer(lowerLayer_, event)) {
            return taken;
        }
        Component* screen = screens_.last();
        if (screen == nullptr) {
            return this;
        }
        event.x -= screen->getX();
        event.y -= screen->getY();
        return screen->handleEvent(event);
    }
    if (isMessageBoxUp() && event.type == KEY_PRESSED && event.a == kEscape) {
        closeMessageBox(kCancelResult);
        return this;
    }
    // The modal component gets the event even when the point lies outside its bounds, so clicks
    // beside it do not reach the screen.
    event.x -= modal_->getX();
    event.y -= modal_->getY();
    return modal_->handleEvent(event);
}

void RootPane::paintOverlay(Component& component, Bitmap& bitmap)
{
    if (!component.isShowing() || !onScreen(component, bitmap).intersects(bitmap.clipRectangle())) {
        return;
    }
    bitmap.pushDestinationAlpha(component.getConstantAlpha());
    bitmap.pushBounds(component.getBounds());
    component.paint(bitmap);
    bitmap.popBounds();
    bitmap.popDestinationAlpha();
}

void RootPane::paintLayer(const CursorList<Component>& layer, Bitmap& bitmap)
{
    // Painted from a copy, first to last, so the member that deliverToLayer asks first is the one
    // drawn on top.
    const std::vector<Component*> members(layer.begin(), layer.end());
    for (Component* component : members) {
        paintOverlay(*component, bitmap);
    }
}

void RootPane::paint(Bitmap& bitmap)
{
    // A paint that leads back here while one is running returns at once.
    if (painting_) {
        return;
    }
    painting_ = true;
    if (Component* screen = screens_.last()) {
        bitmap.pushDestinationAlpha(screen->getConstantAlpha());
        screen->paint(bitmap);
        bitmap.popDestinationAlpha();
    } else {
        const TextStyle white{kWhite, 0, 0, false, false, TextAlignment(TextAlignment::LEFT | TextAlignment::TOP)};
        const std::u16string text(kMissingScreenText, kMissingScreenText + std::char_traits<char>::length(kMissingScreenText));
        for (std::int32_t y = 0; y <= kMissingScreenLastRow; y += kMissingScreenRowStep) {
            bitmap.drawText(nullptr, 0, y, text, white);
        }
    }
    paintLayer(lowerLayer_, bitmap);
    if (modal_ != nullptr) {
        bitmap.pushBounds(modal_->getBounds());
        modal_->paint(bitmap);
        bitmap.popBounds();
    }
    paintLayer(upperLayer_, bitmap);
    if (tooltip_ != nullptr) {
        paintOverlay(*tooltip_, bitmap);
    }
    painting_ = false;
}

// Drops the references before the child leaves the tree, so later painting and event delivery
// cannot reach it through them. options_ and messageBox_ stay set, because hiding either one
// passes through here and it must be possible to show it again.
void RootPane::removeChild(Component& child)
{
    screens_.remove(&child);
    lowerLayer_.remove(&child);
    upperLayer_.remove(&child);
    if (modal_ == &child) {
        modal_ = nullptr;
    }
    if (tooltip_ == &child) {
        tooltip_ = nullptr;
    }
    Container::removeChild(child);
    frame_.addDirtyRect({0, 0, kWidth, kHeight});
    // Uncovers the screen below when the top one is removed; pushScreen had hidden it.
    if (Component* screen = screens_.last()) {
        screen->setShowing(true);
    }
}

}  // namespace zvt
