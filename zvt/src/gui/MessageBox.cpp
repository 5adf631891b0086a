/*
 * Shows a message with a centred row of buttons and turns a button click into a numbered result.
 * The constructor builds the buttons hidden and listens to them; setKind then shows the set of one
 * kind, places it and gives it to the current host for tabbing and focus. Events go down through
 * handleEvent to the button under their position, and a click comes back through onEvent, which
 * broadcasts the code. A button's index plus one is its result code throughout.
 */
#include "gui/MessageBox.h"

#include "base/ConfigManager.h"
#include "gui/Bitmap.h"
#include "gui/ComponentHost.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace zvt {

namespace {

// In the order of the result codes 1 ... 7.
constexpr std::array<const char*, MessageBox::kButtonCount> kButtonKeys{"ok", "cancel", "abort", "retry", "ignore", "yes", "no"};
constexpr std::int32_t kOk = 1;
constexpr std::int32_t kCancel = 2;
constexpr std::int32_t kAbort = 3;
constexpr std::int32_t kRetry = 4;
constexpr std::int32_t kIgnore = 5;
constexpr std::int32_t kYes = 6;
constexpr std::int32_t kNo = 7;

// The order is that of the row from left to right, and the first entry gets the focus. Kind 0 has
// no case of its own and takes the default, a lone OK.
std::vector<std::int32_t> buttonsOfKind(std::int32_t kind)
{
    switch (kind) {
    case 1:
        return {kOk, kCancel};
    case 2:
        return {kAbort, kRetry, kIgnore};
    case 3:
        return {kYes, kNo, kCancel};
    case 4:
        return {kYes, kNo};
    case 5:
        return {kRetry, kCancel};
    default:
        return {kOk};
    }
}

}  // namespace

MessageBox::MessageBox(std::string_view prefix)
    : MessageBoxComponent(prefix), message_(std::string(prefix) + ".MessageBox.Message")
{
    const std::string own(prefix);
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        buttons_[i] = std::make_unique<Button>(own + ".MessageBox.Buttons." + kButtonKeys[i]);
        buttons_[i]->setShowing(false);
        buttons_[i]->actionEvents().addListener(*this);
        addChild(*buttons_[i]);
    }
    addChild(message_);
    ConfigManager::getInt(own, "MessageBox.ButtonSpacingX", spacingX_);
}

MessageBox::~MessageBox() = default;

void MessageBox::setText(std::string_view utf8) { message_.setText(utf8); }

void MessageBox::setKind(std::int32_t kind)
{
    // A negative kind becomes 0.
    kind_ = std::clamp(kind, 0, kLastKind);
    for (const auto& button : buttons_) {
        button->setShowing(false);
    }
    message_.setShowing(true);
    const std::vector<std::int32_t> shown = buttonsOfKind(kind_);
    std::int32_t rowWidth = 0;
    for (const std::int32_t code : shown) {
        // Spacing goes between buttons, not before the first. Two 80-wide buttons with spacing 10
        // give 170; in a 400-wide box with side insets of 5 the row starts at 5 + (390 - 170) / 2
        // = 115 and the second button at 205.
        rowWidth += button(code).getWidth() + (rowWidth > 0 ? spacingX_ : 0);
    }
    const Insets& insets = getInsets();
    // Each button keeps the height its configuration gives it; only the row is centred.
    std::int32_t x = insets.left + (getWidth() - insets.left - insets.right - rowWidth) / 2;
    ComponentHost* const host = ComponentHost::current();
    for (const std::int32_t code : shown) {
        Button& each = button(code);
        each.setX(x);
        each.setShowing(true);
        x += each.getWidth() + spacingX_;
        if (host != nullptr) {
            host->addToTabGroup(each, std::numeric_limits<std::size_t>::max());
        }
    }
    if (host != nullptr) {
        host->setFocus(&button(shown.front()));
    }
    repaint();
}

void MessageBox::onEvent(const Event& event)
{
    if (event.type != CLICKED) {
        return;
    }
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        if (event.source == buttons_[i].get()) {
            Event result;
            result.type = CLICKED;
            result.b = static_cast<std::int32_t>(i) + 1;
            result.source = this;
            resultEvents().broadcast(result);
            return;
        }
    }
}

Component* MessageBox::handleEvent(Event& event)
{
    Component::handleEvent(event);
    for (const auto& each : buttons_) {
        Button& candidate = *each;
        if (!candidate.isShowing() || !candidate.contains(event.x, event.y)) {
            continue;
        }
        // The button gets coordinates relative to its own corner. The event is changed in place,
        // so the caller sees the shifted values afterwards.
        event.x -= candidate.getX();
        event.y -= candidate.getY();
        return candidate.handleEvent(event);
    }
    return this;
}

void MessageBox::paint(Bitmap& bitmap)
{
    MessageBoxComponent::paint(bitmap);
    std::vector<Component*> parts{&message_};
    for (const auto& each : buttons_) {
        parts.push_back(each.get());
    }
    for (Component* part : parts) {
        if (part->isShowing()) {
            // The bounds pushed for one part must be popped before the next, or its position would
            // build on the previous one.
            bitmap.pushBounds(part->getBounds());
            part->paint(bitmap);
            bitmap.popBounds();
        }
    }
}

}  // namespace zvt
