/*
 * Edits one line of text through three indices into it: the caret, the anchor and the first
 * visible character. The selection runs between anchor and caret and is empty when they are equal.
 * handleEvent passes typed characters, keys, mouse and focus changes to private handlers, which
 * change a copy of the text and store it through replaceText. Painting and hit testing both
 * measure from the first visible character, so after an edit that index must still lie within the
 * text, and scrollToCaret brings it back to the caret or before it.
 */
#include "gui/InputText.h"

#include "base/ConfigManager.h"
#include "base/TimerIds.h"
#include "base/TimerService.h"
#include "gui/Bitmap.h"
#include "gui/ComponentHost.h"
#include "gui/CompoundBitmap.h"
#include "gui/FontManager.h"
#include "gui/UnicodeText.h"
#include "platform/VirtualKey.h"

#include <algorithm>
#include <limits>

namespace zvt {

namespace {

namespace VirtualKey = platform::VirtualKey;
constexpr std::int32_t kEndlessTicks = std::numeric_limits<std::int32_t>::max();

}  // namespace

InputText::InputText(std::string_view prefix, std::size_t tabPosition)
    : Component(prefix),
      whiteSpot_(std::make_unique<Bitmap>(kWhiteSpotPrefix)),
      background_(std::make_unique<CompoundBitmap>(std::string(prefix) + ".InputText"))
{
    // The text colour goes in first as the starting value that the lookup receives.
    selectionColor_ = textStyle().color;
    ConfigManager::getColor(std::string(prefix), "InputText.SelForeground", selectionColor_);
    // A background without any extent leaves the size as the base class set it.
    if (background_->totalWidth() > 0 || background_->totalHeight() > 0) {
        setSize(background_->totalWidth(), background_->totalHeight());
    }
    caret_ = text().size();
    anchor_ = caret_;
    if (ComponentHost* host = ComponentHost::current()) {
        host->addToTabGroup(*this, tabPosition);
    }
}

// Defined here because the header only forward-declares Bitmap and CompoundBitmap, and unique_ptr
// needs the complete types to delete them.
InputText::~InputText() = default;

// Keeps only the first UTF-16 unit of the argument. An empty argument stores 0, which turns
// masking off.
void InputText::setMaskChar(std::string_view utf8)
{
    const std::u16string mask = UnicodeText::toUtf16(utf8);
    mask_ = mask.empty() ? 0 : mask.front();
    repaint();
}

// The caret keeps its index if the new text is long enough, otherwise it goes to the end: caret 8
// with a text of 5 becomes 5. Any selection is dropped, and the first visible index is held at or
// before the caret.
void InputText::setText(std::string_view utf8)
{
    Component::setText(utf8);
    caret_ = std::min(caret_, text().size());
    anchor_ = caret_;
    firstVisible_ = std::min(firstVisible_, caret_);
}

std::u16string InputText::selectedText() const { return text().substr(selectionStart(), selectionEnd() - selectionStart()); }

// The mask is repeated once per UTF-16 unit, so an index into the text is also valid in the
// painted string.
std::u16string InputText::shown() const { return mask_ != 0 ? std::u16string(text().size(), mask_) : text(); }

std::int32_t InputText::innerLeft() const { return background_->insets().left; }

std::int32_t InputText::innerWidth() const
{
    return getWidth() - background_->insets().left - background_->insets().right;
}

// Measures the painted string, so that caret, selection and hit testing match the mask when there
// is one. `from` must not exceed the text's length, or substr throws.
std::int32_t InputText::widthOf(std::size_t from, std::size_t to) const
{
    const std::u16string text = shown();
    return FontManager::measureText(getFont(), std::u16string_view(text).substr(from, to - from)).width;
}

// Takes x relative to the field and returns a caret index from the first visible character up to
// the text's end. With characters 10 wide and wanted = 14, the first middle is 5 and is passed,
// the second is 15, so the result is one character after the first visible one.
std::size_t InputText::characterAt(std::int32_t x) const
{
    const std::int32_t wanted = x - innerLeft();
    std::size_t position = firstVisible_;
    while (position < text().size()) {
        // The boundary nearest to the pointer: past the middle of a character is after it.
        const std::int32_t before = widthOf(firstVisible_, position);
        const std::int32_t after = widthOf(firstVisible_, position + 1);
        if (wanted < (before + after) / 2) {
            break;
        }
        ++position;
    }
    return position;
}

// Scrolls left at once when the caret is before the view, and right one character at a time until
// the caret fits. The loop ends at the latest when both indices meet, even if the inner width is
// zero or negative.
void InputText::scrollToCaret()
{
    firstVisible_ = std::min(firstVisible_, caret_);
    while (firstVisible_ < caret_ && widthOf(firstVisible_, caret_) > innerWidth()) {
        ++firstVisible_;
    }
}

// Calls the base version on purpose: the setText of this class would clamp the caret and drop the
// selection, while the callers here place both themselves.
void InputText::replaceText(std::u16string text)
{
    Component::setText(UnicodeText::toUtf8(text));
}

Component* InputText::handleEvent(Event& event)
{
    Component::handleEvent(event);
    switch (event.type) {
    case FOCUS_GAINED:
        focusGained(event);
        break;
    case FOCUS_LOST:
        focusLost();
        break;
    case MOUSE_BUTTON:
        mouseButton(event);
        break;
    case MOUSE_MOVED:
        // Dragging moves only the caret; the anchor stays where the button went down.
        if (selecting_) {
            moveCaret(characterAt(event.x), true);
        }
        break;
    case CHARACTER_TYPED:
        if (hasSelection()) {
            deleteSelection();
        }
        typeCharacter(static_cast<char16_t>(event.a));
        break;
    case KEY_PRESSED:
        keyPressed(event);
        break;
    default:
        break;
    }
    return this;
}

// Starts the blinking with the caret visible, then passes a copy of the event on with this field
// as its source.
void InputText::focusGained(const Event& event)
{
    caretVisible_ = true;
    TimerService::instance().setTimer(*this, TimerIds::kCaretBlink, kCaretInterval, kEndlessTicks, 0, 0, 0);
    repaint();
    Event forwarded = event;
    forwarded.source = this;
    editorEvents_.broadcast(forwarded);
}

void InputText::focusLost()
{
    caretVisible_ = false;
    TimerService::instance().killTimer(*this, TimerIds::kCaretBlink);
    repaint();
}

void InputText::onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                        std::int32_t lastRepetition)
{
    if (id != TimerIds::kCaretBlink) {
        Component::onTimer(id, tick, lastTick, repetition, lastRepetition);
        return;
    }
    // A tick of -1 leaves the caret as it is.
    if (tick != -1) {
        caretVisible_ = !caretVisible_;
        repaint();
    }
}

// Any value of a other than 1 ends the dragging. A press takes the focus and sets caret and anchor
// to the same place, from which a drag then extends.
void InputText::mouseButton(const Event& event)
{
    if (event.a != 1) {
        selecting_ = false;
        return;
    }
    if (ComponentHost* host = ComponentHost::current()) {
        host->setFocus(this);
    }
    caret_ = characterAt(event.x);
    anchor_ = caret_;
    selecting_ = true;
    repaint();
}

// Returns false and changes nothing when the length limit is reached; a limit of 0 means none.
// Overwriting is still possible in a full text while the caret is before the limit, because the
// length does not grow. At the end of the text, overwrite mode appends.
bool InputText::typeCharacter(char16_t character)
{
    const std::u16string& current = text();
    if (maxLength_ > 0 && ((mode_ == TypingMode::Insert && current.size() >= maxLength_) || caret_ >= maxLength_)) {
        return false;
    }
    std::u16string changed = current;
    if (mode_ == TypingMode::Overwrite && caret_ < changed.size()) {
        changed[caret_] = character;
    } else {
        changed.insert(caret_, 1, character);
    }
    replaceText(std::move(changed));
    ++caret_;
    anchor_ = caret_;
    scrollToCaret();
    return true;
}

// Handles clipboard commands first, then virtual keys. Keys that match nothing still reach the
// anchor and scroll steps at the end.
void InputText::keyPressed(const Event& event)
{
    const bool shift = (event.flags & ModifierMask::kShift) != 0;
    const auto key = static_cast<std::uint32_t>(event.a);
    switch (event.a) {
    case EditingCommand::kPaste:
        paste();
        break;
    case EditingCommand::kCut:
        deleteAt(caret_);
        break;
    case EditingCommand::kCopy:
        copy();
        break;
    default:
        if (key == VirtualKey::kReturn) {
            // The focus moves on first, so that a listener that opens a dialog keeps its focus.
            if (ComponentHost* host = ComponentHost::current()) {
                host->focusNext();
            }
            Event committed;
            committed.type = TEXT_COMMITTED;
            committed.a = static_cast<std::int32_t>(text().size());
            committed.source = this;
            editorEvents_.broadcast(committed);
        } else if (key == VirtualKey::kInsert) {
            mode_ = mode_ == TypingMode::Insert ? TypingMode::Overwrite : TypingMode::Insert;
        } else if (key == VirtualKey::kEnd) {
            moveCaret(text().size(), shift);
        } else if (key == VirtualKey::kHome) {
            moveCaret(0, shift);
        } else if (key == VirtualKey::kLeft) {
            moveCaret(caret_ > 0 ? caret_ - 1 : 0, shift);
        } else if (key == VirtualKey::kRight) {
            moveCaret(std::min(caret_ + 1, text().size()), shift);
        } else if (key == VirtualKey::kBack) {
            if (hasSelection()) {
                deleteSelection();
            } else if (caret_ > 0) {
                // This step back parts the caret from the anchor, so deleteAt sees a one-character
                // selection and erases that. With both at 3, the caret becomes 2, the character at
                // index 2 goes, and both end at 2.
                --caret_;
                deleteAt(caret_);
            }
        } else if (key == VirtualKey::kDelete) {
            deleteAt(caret_);
        }
        break;
    }
    // A copy keeps the selection, so that a cut or a paste over it can follow.
    if (!shift && key != VirtualKey::kDelete && event.a != EditingCommand::kCopy) {
        anchor_ = caret_;
    }
    // Needed after a deletion too: the first visible index may now be past the end, where the
    // substr in paint would throw.
    scrollToCaret();
    repaint();
}

// The caller must pass a position within the text. With `extend` the anchor stays, so the
// selection grows or shrinks.
void InputText::moveCaret(std::size_t position, bool extend)
{
    caret_ = position;
    if (!extend) {
        anchor_ = caret_;
    }
    repaint();
}

// Checks the clipboard before touching the selection, so that a missing clip deletes nothing. The
// characters go through typeCharacter, which applies the mode and the limit: with limit 5, "xyz"
// pasted after "abc" gives "abcxy".
void InputText::paste()
{
    ComponentHost* const host = ComponentHost::current();
    if (host == nullptr) {
        return;
    }
    const std::optional<std::string> clip = host->clipboardText();
    if (!clip) {
        return;
    }
    if (hasSelection()) {
        deleteSelection();
    }
    for (const char16_t character : UnicodeText::toUtf16(*clip)) {
        if (!typeCharacter(character)) {
            break;
        }
    }
}

void InputText::copy() const
{
    if (ComponentHost* host = ComponentHost::current(); host != nullptr && hasSelection()) {
        host->setClipboardText(UnicodeText::toUtf8(selectedText()));
    }
}

void InputText::deleteSelection()
{
    std::u16string changed = text();
    // Erase before moving the caret, since both ends of the selection are computed from it.
    changed.erase(selectionStart(), selectionEnd() - selectionStart());
    caret_ = selectionStart();
    anchor_ = caret_;
    replaceText(std::move(changed));
}

// A selection takes precedence over `position`. At the end of the text nothing is erased.
void InputText::deleteAt(std::size_t position)
{
    if (hasSelection()) {
        deleteSelection();
        return;
    }
    if (position < text().size()) {
        std::u16string changed = text();
        changed.erase(position, 1);
        replaceText(std::move(changed));
    }
    caret_ = std::min(position, text().size());
    anchor_ = caret_;
}

// Draws the whole visible text in the normal colour, then covers the selected part with the
// stretched white spot and draws that part again in the selection colour.
void InputText::paint(Bitmap& bitmap)
{
    bitmap.drawCompound(*background_, getWidth(), getHeight(), CompoundBitmap::kAllPieces);
    const Insets& insets = background_->insets();
    const Rect inner{insets.left, insets.top, getWidth() - insets.right, getHeight() - insets.bottom};
    bitmap.pushClipRectangle(inner);
    const std::u16string visible = shown().substr(firstVisible_);
    TextStyle style = textStyle();
    style.hasBackground = false;
    style.alignment = TextAlignment(TextAlignment::LEFT | TextAlignment::MIDDLE);
    bitmap.drawTextInRect(getFont(), inner, visible, style, TextWrap::SingleLine);
    if (hasSelection() && selectionEnd() > firstVisible_) {
        // Cuts off the part scrolled out on the left. With first visible 4 and a selection from 2
        // to 7, drawing starts at 4 and takes 3 characters from the start of `visible`.
        const std::size_t from = std::max(selectionStart(), firstVisible_);
        const std::int32_t left = inner.left + widthOf(firstVisible_, from);
        const std::int32_t right = inner.left + widthOf(firstVisible_, selectionEnd());
        const Rect area{left, inner.top, right, inner.bottom};
        bitmap.drawStretched(*whiteSpot_, area.left, area.top, area.right - area.left, area.bottom - area.top);
        TextStyle selected = style;
        selected.color = selectionColor_;
        selected.hasShadow = false;
        bitmap.drawTextInRect(getFont(), area, std::u16string_view(visible).substr(from - firstVisible_, selectionEnd() - from), selected,
                              TextWrap::SingleLine);
    }
    if (caretVisible_) {
        const std::int32_t x = inner.left + widthOf(firstVisible_, caret_);
        bitmap.drawLine(x, inner.top + 1, x, inner.bottom - 1, kOpaqueAlpha | style.color, 1);
    }
    bitmap.popClipRectangle();
}

}  // namespace zvt
