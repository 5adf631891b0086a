#pragma once

#include "gui/Component.h"
#include "gui/EventSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zvt {

class Bitmap;
class CompoundBitmap;

enum class TypingMode { Insert, Overwrite };

// A single-line text field: a blinking caret, a selection by mouse or Shift, insert and
// overwrite, the clipboard, an optional length limit and a mask character for passwords.
// Enter broadcasts TEXT_COMMITTED (a = the text's length; the text is getText() of the
// source) on its editor source and moves the focus on; the focus gained is passed on there too.
class InputText : public Component {
public:
    static constexpr std::int32_t kCaretInterval = 500;
    static constexpr const char* kWhiteSpotPrefix = "ZVT.CONTROLS.WHITESPOT";

    // The background from "<prefix>.InputText", "InputText.SelForeground"; the field joins
    // the current tab group at `tabPosition`.
    InputText(std::string_view prefix, std::size_t tabPosition);
    ~InputText() override;

    EventSource& editorEvents() { return editorEvents_; }

    void setMaskChar(std::string_view utf8);
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    TypingMode typingMode() const { return mode_; }
    std::size_t caret() const { return caret_; }
    // The selected characters, from the first.
    std::u16string selectedText() const;
    bool isCaretVisible() const { return caretVisible_; }

    void setText(std::string_view utf8) override;
    Component* handleEvent(Event& event) override;
    void paint(Bitmap& bitmap) override;
    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override;

private:
    void focusGained(const Event& event);
    void focusLost();
    void mouseButton(const Event& event);
    void keyPressed(const Event& event);
    bool typeCharacter(char16_t character);
    void paste();
    void copy() const;
    void deleteSelection();
    void deleteAt(std::size_t position);
    void moveCaret(std::size_t position, bool extend);
    void replaceText(std::u16string text);
    void scrollToCaret();
    bool hasSelection() const { return anchor_ != caret_; }
    std::size_t selectionStart() const { return std::min(anchor_, caret_); }
    std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    // The text as painted: the mask repeated, or the text itself.
    std::u16string shown() const;
    std::int32_t widthOf(std::size_t from, std::size_t to) const;
    std::size_t characterAt(std::int32_t x) const;
    std::int32_t innerLeft() const;
    std::int32_t innerWidth() const;

    EventSource editorEvents_;
    TypingMode mode_ = TypingMode::Insert;
    std::size_t maxLength_ = 0;
    char16_t mask_ = 0;
    std::size_t firstVisible_ = 0;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool selecting_ = false;
    bool caretVisible_ = false;
    std::unique_ptr<Bitmap> whiteSpot_;
    std::unique_ptr<CompoundBitmap> background_;
    Color selectionColor_ = 0;
};

}  // namespace zvt
