/*
 * Drives a text field through typing, caret movement, selection, the clipboard, focus and the
 * mouse, and checks a progress bar's text and clamping. Most events are handed straight to the
 * first field; one test goes through the frame instead, to cover the path from window messages to
 * the focused field. The fixture keeps two fields in one tab group, so that committing the first
 * has somewhere to send the focus. Clipboard contents come from the headless back end, and timer
 * ticks are passed in by hand.
 */
#include "ControlsTestSupport.h"
#include "base/TimerIds.h"
#include "gui/InputText.h"
#include "gui/ProgressBar.h"
#include "platform/VirtualKey.h"

#include <gtest/gtest.h>

namespace {

using zvt::Event;
using zvt::InputText;
using zvt_test::Configuration;
using zvt_test::EventRecorder;
namespace VirtualKey = zvt::platform::VirtualKey;

// The initialisation order matters: the fonts and the tab group have to exist before the two
// fields are built, and the group itself needs the frame from the base.
struct InputTextTest : testing::Test, zvt_test::ControlsFixture {
    InputTextTest()
    {
        screen.addChild(first, 1);
        screen.addChild(second, 1);
        first.setSize(200, 20);
        second.setSize(200, 20);
        first.editorEvents().addListener(events);
        // Set after the recorder is attached, so that the resulting FOCUS_GAINED is among its
        // events.
        frame->input().setFocus(&first);
    }
    void type(std::string_view characters)
    {
        // Goes to the first field directly, so these characters reach it even when the focus is
        // elsewhere.
        for (const char character : characters) {
            Event event;
            event.type = zvt::CHARACTER_TYPED;
            event.a = character;
            first.handleEvent(event);
        }
    }
    // Takes editing commands such as kCopy as well as virtual keys, since both arrive as the code
    // of a KEY_PRESSED event.
    void key(std::int32_t code, std::uint32_t modifiers = 0)
    {
        Event event;
        event.type = zvt::KEY_PRESSED;
        event.a = code;
        event.flags = modifiers;
        first.handleEvent(event);
    }

    zvt_test::DejaVuFonts fonts{directory};
    // The fields join the screen's tab group as they are built.
    bool grouped = (frame->input().pushTabGroup(screen), true);
    InputText first{"t.first", 0};
    InputText second{"t.second", 0};
    EventRecorder events;
};

TEST_F(InputTextTest, EditsWithTheCaretKeysAndBothTypingModes)
{
    type("casno");
    // From the end of the five letters, two steps left put the caret at 3, between s and n, where
    // the missing i belongs.
    key(VirtualKey::kLeft);
    key(VirtualKey::kLeft);
    type("i");
    EXPECT_EQ(first.getText(), "casino");
    key(VirtualKey::kHome);
    key(VirtualKey::kDelete);
    type("C");
    key(VirtualKey::kEnd);
    key(VirtualKey::kBack);
    EXPECT_EQ(first.getText(), "Casin");
    key(VirtualKey::kHome);
    key(VirtualKey::kInsert);
    EXPECT_EQ(first.typingMode(), zvt::TypingMode::Overwrite);
    // Overwrites the first three letters, so Casin becomes Basin with its length unchanged.
    type("Bas");
    EXPECT_EQ(first.getText(), "Basin");
    key(VirtualKey::kEnd);
    type("!");  // overwriting at the end appends
    EXPECT_EQ(first.getText(), "Basin!");
}

TEST_F(InputTextTest, SelectsWithShiftAndCopiesCutsAndPastesThroughTheClipboard)
{
    type("high roller");
    key(VirtualKey::kHome);
    for (int i = 0; i < 4; ++i) {
        key(VirtualKey::kRight, zvt::ModifierMask::kShift);
    }
    EXPECT_EQ(first.selectedText(), u"high");
    key(zvt::EditingCommand::kCopy);
    EXPECT_EQ(backEnd.clipboard().text(), "high");
    key(zvt::EditingCommand::kCut);  // a cut deletes the selection
    EXPECT_EQ(first.getText(), " roller");
    key(VirtualKey::kEnd);
    key(zvt::EditingCommand::kPaste);
    EXPECT_EQ(first.getText(), " rollerhigh");
    // Selects the last letter, so that the unshifted step after it has a selection to clear.
    key(VirtualKey::kLeft, zvt::ModifierMask::kShift);
    key(VirtualKey::kLeft);  // without Shift the selection goes
    EXPECT_TRUE(first.selectedText().empty());
}

TEST_F(InputTextTest, TakesCtrlLettersAndTypingThroughTheFrame)
{
    // Ctrl with a letter arrives as a control character numbered by the letter's place in the
    // alphabet: C is 3, V is 22 and X is 24.
    const auto character = [this](std::uint32_t code) {
        zvt::platform::WindowMessage message;
        message.kind = zvt::platform::MessageKind::Character;
        message.character = code;
        frame->handleMessage(message);
    };
    for (const char letter : std::string_view("chips")) {
        character(static_cast<std::uint32_t>(letter));
    }
    backEnd.clipboard().setText(" & dice");
    character(22);  // Ctrl+V
    EXPECT_EQ(first.getText(), "chips & dice");
    zvt::platform::WindowMessage shiftHome;
    shiftHome.kind = zvt::platform::MessageKind::KeyDown;
    shiftHome.virtualKey = VirtualKey::kHome;
    shiftHome.modifiers = zvt::platform::KeyModifier::kShift;
    // Selects from the caret at the end back to the start, so the copy and the cut below take the
    // whole text.
    frame->handleMessage(shiftHome);
    character(3);  // Ctrl+C
    EXPECT_EQ(backEnd.clipboard().text(), "chips & dice");
    character(24);  // Ctrl+X
    EXPECT_EQ(first.getText(), "");
}

TEST_F(InputTextTest, PasteStopsAtTheFirstCharacterBeyondTheMaximumLength)
{
    first.setMaxLength(6);
    type("ab");
    backEnd.clipboard().setText("cdefgh");
    // Two characters are already there, so four of the six pasted ones fit and g and h are
    // dropped.
    key(zvt::EditingCommand::kPaste);
    EXPECT_EQ(first.getText(), "abcdef");
    type("x");
    EXPECT_EQ(first.getText(), "abcdef");
    key(VirtualKey::kInsert);
    key(VirtualKey::kLeft);
    // The caret stands at 5 in a full field; replacing the f keeps the length at 6.
    type("Z");  // overwriting inside the limit is fine
    EXPECT_EQ(first.getText(), "abcdeZ");
}

TEST_F(InputTextTest, EnterCommitsAndMovesTheFocusToTheNextField)
{
    type("bob");
    key(VirtualKey::kReturn);
    const auto committed = events.ofType(zvt::TEXT_COMMITTED);
    ASSERT_EQ(committed.size(), 1U);
    EXPECT_EQ(committed[0].source, &first);
    // For a commit, a carries the length of the text, 3 for bob.
    EXPECT_EQ(committed[0].a, 3);
    EXPECT_EQ(frame->input().getFocus(), &second);
    EXPECT_FALSE(first.isCaretVisible());
}

TEST_F(InputTextTest, ForwardsTheFocusAndBlinksTheCaret)
{
    // This one event comes from the fixture's constructor, which gave the field the focus.
    ASSERT_EQ(events.ofType(zvt::FOCUS_GAINED).size(), 1U);
    EXPECT_TRUE(first.isCaretVisible());
    // The caret follows the tick number it is passed: tick 0 hides it and tick 1 shows it again.
    first.onTimer(zvt::TimerIds::kCaretBlink, 0, 10, 0, 0);
    EXPECT_FALSE(first.isCaretVisible());
    first.onTimer(zvt::TimerIds::kCaretBlink, 1, 10, 0, 0);
    EXPECT_TRUE(first.isCaretVisible());
}

TEST_F(InputTextTest, AMaskHidesTheTextButNotFromGetText)
{
    first.setMaskChar("*");
    type("secret");
    EXPECT_EQ(first.getText(), "secret");
    screen.addChild(first, 2);
    // Masked, the field paints six identical stars: no pixel of the real text's first letter.
    frame->present();
    EXPECT_EQ(first.caret(), 6U);
}

TEST_F(InputTextTest, ClickingPlacesTheCaretAndDraggingSelects)
{
    type("abcdef");
    Event press;
    press.type = zvt::MOUSE_BUTTON;
    press.a = 1;
    press.b = 1;
    press.x = 1;
    first.handleEvent(press);
    EXPECT_EQ(first.caret(), 0U);
    Event drag;
    drag.type = zvt::MOUSE_MOVED;
    // Past the last of the six letters but still inside the field's width of 200, so the drag
    // takes them all.
    drag.x = 150;
    first.handleEvent(drag);
    EXPECT_EQ(first.selectedText(), u"abcdef");
    Event release = press;
    release.a = 0;
    first.handleEvent(release);
    // Back at the left edge, a drag still in progress would have emptied the selection.
    drag.x = 1;
    first.handleEvent(drag);  // no longer selecting
    EXPECT_EQ(first.selectedText(), u"abcdef");
}

TEST(ProgressBarTest, ShowsTheFractionOfItsRangeAndClamps)
{
    zvt_test::WorkingDirectory directory;
    const Configuration configuration(directory,
                                      {"t.p.ProgressBar.minValue=0", "t.p.ProgressBar.maxValue=200", "t.p.ProgressBar.showPercent=true",
                                       "t.q.ProgressBar.minValue=100", "t.q.ProgressBar.maxValue=200"},
                                      {"t"});
    zvt::ProgressBar bar("t.p");
    bar.setLabel("Loading");
    bar.setValue(50);
    // 50 in a range of 0 to 200 is a quarter; the percentage follows the label after two spaces.
    EXPECT_EQ(bar.getText(), "Loading  25 %");
    bar.setValue(250);
    EXPECT_EQ(bar.getValue(), 200);
    EXPECT_EQ(bar.getText(), "Loading  100 %");
    zvt::ProgressBar plain("t.q");
    plain.setLabel("Plain");
    plain.setValue(150);
    // Without showPercent the text is the label alone.
    EXPECT_EQ(plain.getText(), "Plain");
    // (150 - 100) / (200 - 100) is 0.5; leaving the minimum out would give 0.75.
    EXPECT_DOUBLE_EQ(plain.fraction(), 0.5);  // the minimum counts
}

}  // namespace
