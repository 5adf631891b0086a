/*
 * Exercises message boxes and labels on top of a test frame, with their look and sizes supplied as
 * configuration keys rather than set in code. The shared fixture writes pictures and keys to a
 * working directory, loads them, builds the box and installs it in the frame's root, so each test
 * starts from an installed box. From there the tests show the box or change its kind and read back
 * the buttons, focus and recorded events. The label tests create their own configuration first and
 * then the label, which sizes itself, acts as a tooltip or scrolls.
 */
#include "ControlsTestSupport.h"
#include "gui/Label.h"
#include "gui/MessageBox.h"
#include "gui/Scrollbar.h"
#include "platform/VirtualKey.h"

#include <gtest/gtest.h>

namespace {

using zvt::Event;
using zvt::MessageBox;
using zvt_test::Configuration;
using zvt_test::EventRecorder;

// The base classes are constructed before the members, so the working directory and the frame
// already exist when the member initialisers below use them.
struct MessageBoxTest : testing::Test, zvt_test::ControlsFixture {
    // Runs after all members are built, so the box that is installed here has already been
    // constructed with its keys loaded.
    MessageBoxTest()
    {
        frame->root().installMessageBox(box);
        box.resultEvents().addListener(results);
    }
    static std::vector<std::string> boxLines()
    {
        // No width is configured for the buttons; the 50 pixels the tests count on come from the
        // width of button.png. The y of 118 is shared by all seven.
        std::vector<std::string> lines{"m.Component.width=300", "m.Component.height=150", "m.MessageBox.ButtonSpacingX=10",
                                       "m.MessageBox.ButtonSpacingY=5", "m.MessageBox.Message.Component.width=280",
                                       "m.MessageBox.Message.Component.height=80"};
        for (const char* name : {"ok", "cancel", "abort", "retry", "ignore", "yes", "no"}) {
            lines.push_back(std::string("m.MessageBox.Buttons.") + name + ".Button.upAndUntoggledAndEnabled.CompoundBitmap.center.file=button.png");
            lines.push_back(std::string("m.MessageBox.Buttons.") + name + ".Component.y=118");
        }
        return lines;
    }
    zvt_test::DejaVuFonts fonts{directory};
    Configuration configuration{directory, {}, {"m"}};
    // Members are initialised in declaration order, and this lambda uses that order to do work
    // between two of them: the picture and the keys must be in place before `box` is constructed
    // below. Moving it after `box` would build the message box without its configuration.
    bool loaded = [this] {
        picture("button.png", 50, 20, 0xFF808080U);
        std::string text;
        for (const std::string& line : boxLines()) {
            text += line + "\n";
        }
        directory.write("Conf.box.txt", text);
        zvt::ConfigManager::loadFile((directory.path() / "Conf.box.txt").string());
        return true;
    }();
    MessageBox box{"m"};
    EventRecorder results;
};

TEST_F(MessageBoxTest, ShowsTheButtonsOfItsKindCentredWithTheFirstFocused)
{
    // Kind 3 puts up buttons 6, 7 and 2, from left to right in that order. The numbers agree with
    // the Win32 result codes for Yes, No and Cancel.
    ASSERT_TRUE(frame->root().showMessageBox(3, "Leave the table?"));
    EXPECT_EQ(box.getText(), "Leave the table?");
    EXPECT_TRUE(box.button(6).isShowing());
    EXPECT_TRUE(box.button(7).isShowing());
    EXPECT_TRUE(box.button(2).isShowing());
    EXPECT_FALSE(box.button(1).isShowing());
    // Three 50-pixel buttons 10 apart in 300: from 65, at their configured height.
    EXPECT_EQ(box.button(6).getLocation(), (zvt::Point{65, 118}));
    // The row takes 3 * 50 + 2 * 10 = 170 pixels, which leaves (300 - 170) / 2 = 65 on the left.
    // Each further button starts 50 + 10 = 60 later, so at 125 and 185.
    EXPECT_EQ(box.button(7).getX(), 125);
    EXPECT_EQ(box.button(2).getX(), 185);
    EXPECT_EQ(frame->input().getFocus(), &box.button(6));
}

TEST_F(MessageBoxTest, AKindBeyondFiveIsRetryCancel)
{
    // Setting the kind is enough to choose the buttons and move the focus, without a call to
    // showMessageBox. The 7 is cut to 5, the highest kind, and reads back as 5.
    box.setKind(7);
    EXPECT_EQ(box.kind(), 5);
    EXPECT_TRUE(box.button(4).isShowing());
    EXPECT_TRUE(box.button(2).isShowing());
    EXPECT_FALSE(box.button(6).isShowing());
    EXPECT_EQ(frame->input().getFocus(), &box.button(4));
}

TEST_F(MessageBoxTest, AnswersWithTheResultCodeOfTheClickedButtonAndCloses)
{
    ASSERT_TRUE(frame->root().showMessageBox(4, "Double down?"));
    box.button(7).click(zvt::ClickSide::Left);
    const auto clicked = results.ofType(zvt::CLICKED);
    // An assertion rather than an expectation, because clicked[0] below must not be read from an
    // empty list.
    ASSERT_EQ(clicked.size(), 1U);
    EXPECT_EQ(clicked[0].b, 7);
    // The listener hears from the box itself, not from the button that was clicked; the button is
    // known only by the code in `b`.
    EXPECT_EQ(clicked[0].source, &box);
    EXPECT_FALSE(frame->root().isMessageBoxUp());
}

TEST_F(MessageBoxTest, ALabelWithoutASizeTakesItsText)
{
    // The `|` in the text separates two lines. The keys have to be loaded before the label is
    // constructed.
    const Configuration label(directory, {"l.Label.paddingX=4", "l.Label.paddingY=2", "l.Component.text=Hi|there"}, {"l"});
    zvt::Label sized("l");
    const zvt::Size one = zvt::FontManager::measureText(sized.getFont(), u"there");
    // The wider line sets the width: that of "there" plus a padding of 4 on both sides. The height
    // exceeds one line plus 2 * 2 because there are two lines.
    EXPECT_EQ(sized.getWidth(), one.width + 8);
    EXPECT_GT(sized.getHeight(), one.height + 4);
    sized.setText("A much longer line of text");
    EXPECT_GT(sized.getWidth(), one.width + 8);
}

TEST_F(MessageBoxTest, ALabelServesAsTheTooltipAndSizesToEachText)
{
    const Configuration tip(directory, {"tip.Component.showing=false", "tip.Label.paddingX=3", "tip.Label.paddingY=2"}, {"tip"});
    zvt::Label tooltip("tip");
    frame->root().installTooltip(tooltip);
    frame->root().showTooltip({320, 300}, "Deal the cards");
    EXPECT_TRUE(tooltip.isShowing());
    // The 6 is the horizontal padding of 3 on both sides.
    const std::int32_t width = zvt::FontManager::measureText(tooltip.getFont(), u"Deal the cards").width + 6;
    EXPECT_EQ(tooltip.getWidth(), width);
    // The tooltip is centred on the given point and lies above it, after it has been resized for
    // the new text.
    EXPECT_EQ(tooltip.getX(), 320 - width / 2);
    EXPECT_LT(tooltip.getY(), 300);
    frame->root().hideTooltip();
    EXPECT_FALSE(tooltip.isShowing());
}

TEST_F(MessageBoxTest, ALongLabelScrollsByWheelAndKeysAndCopiesItsWholeText)
{
    // With a configured size of 120 by 40 the label keeps its size, and text that does not fit
    // brings up the scrollbar instead.
    const Configuration label(directory,
                              {"l.Component.width=120", "l.Component.height=40", "l.Label.showScrollbarIfNecessary=true",
                               "l.Label.VerticalScrollbar.Component.width=10",
                               "l.Label.VerticalScrollbar.Scrollbar.unitIncrement=3"},
                              {"l"});
    zvt::Label scrolled("l");
    EXPECT_FALSE(scrolled.isScrollbarShown());
    // The escaped bytes are UTF-8 for two accented letters, so the copy at the end also covers
    // text beyond ASCII.
    scrolled.setText("Les jeux de table: roulette, baccara, craps, sic bo et poker \xC3\xA0 volont\xC3\xA9, toute la nuit.");
    ASSERT_TRUE(scrolled.isScrollbarShown());
    zvt::Scrollbar& bar = *scrolled.scrollbar();
    // The bar takes the right edge over the full height: 120 - 10 = 110.
    EXPECT_EQ(bar.getX(), 110);
    EXPECT_EQ(bar.getHeight(), 40);
    EXPECT_GT(bar.getMaximum(), 0);
    Event wheel;
    wheel.type = zvt::MOUSE_WHEEL;
    wheel.a = -1;  // one notch towards the player: down
    scrolled.handleEvent(wheel);
    // A notch scrolls by 20, but no further than the maximum, which depends on how the font wraps
    // the text.
    EXPECT_EQ(scrolled.scrollOffset(), std::min(20, bar.getMaximum()));
    Event key;
    key.type = zvt::KEY_PRESSED;
    key.a = static_cast<std::int32_t>(zvt::platform::VirtualKey::kEnd);
    scrolled.handleEvent(key);
    EXPECT_EQ(scrolled.scrollOffset(), bar.getMaximum());
    key.a = static_cast<std::int32_t>(zvt::platform::VirtualKey::kUp);
    scrolled.handleEvent(key);
    // Up goes back by the configured unit increment of 3.
    EXPECT_EQ(scrolled.scrollOffset(), bar.getMaximum() - 3);
    // Editing commands arrive in the same field of a key event as virtual key codes.
    key.a = zvt::EditingCommand::kCopy;
    scrolled.handleEvent(key);
    EXPECT_EQ(backEnd.clipboard().text(), scrolled.getText());
    scrolled.setText("Short");
    EXPECT_FALSE(scrolled.isScrollbarShown());
    // The offset has to return to 0 with the bar, or the short text would stay scrolled out of
    // place.
    EXPECT_EQ(scrolled.scrollOffset(), 0);
}

}  // namespace
