/*
 * Checks the component model without opening a window: geometry and configuration of single
 * components, links between event sources and listeners, hit testing and painting by depth in a
 * container, and conversion between UTF-8 and UTF-16. Blocks keep the events they receive and
 * count their paints, and the tests read those records. The depth tests share one fixture that
 * sends a mouse event into a container and looks at the component that comes back. Order matters
 * there, since the order of adding children decides between equal depths.
 */
#include "GuiTestSupport.h"
#include "gui/Container.h"
#include "gui/EventSource.h"
#include "gui/NullParent.h"
#include "gui/UnicodeText.h"
#include "gui/ZContainer.h"

#include <gtest/gtest.h>

namespace {

using zvt::Component;
using zvt::Event;
using zvt::EventSource;
using zvt::Point;
using zvt::Rect;
using zvt::ZContainer;
using zvt_test::Block;
using zvt_test::Configuration;
using zvt_test::EventRecorder;
using zvt_test::WorkingDirectory;

TEST(ComponentGeometry, ClampsSizesWithTheMaximumWinning)
{
    Block block({0, 0, 10, 10});
    // The limits contradict each other on purpose. A width of 50 is below the minimum of 60, but
    // the maximum of 40 has the last word.
    block.setMaximumWidth(40);
    block.setMinimumWidth(60);
    block.setSize(50, 50);
    EXPECT_EQ(block.getWidth(), 40);
    block.setMaximumWidth(Component::kNoMaximum);
    block.setSize(50, 5);
    EXPECT_EQ(block.getWidth(), 60);
}

TEST(ComponentGeometry, ContainsExcludesTheRightAndBottomEdges)
{
    // The numbers are left, top, right and bottom, so x runs from 10 to 39 and y from 20 to 59.
    const Block block({10, 20, 40, 60});
    EXPECT_TRUE(block.contains(10, 20));
    EXPECT_TRUE(block.contains(39, 59));
    EXPECT_FALSE(block.contains(40, 30));
    EXPECT_FALSE(block.contains(20, 60));
}

TEST(ComponentGeometry, HitTestsAPolygonRegion)
{
    Block block({0, 0, 1, 1});
    const Point triangle[] = {{10, 10}, {50, 10}, {10, 50}};
    // AdoptRegion replaces the 1 by 1 bounds with the box around the triangle. The long side is
    // the line x + y = 60, so (20, 28) with a sum of 48 is inside and (40, 40) with 80 is not.
    block.setRegion(triangle, zvt::RegionBounds::AdoptRegion);
    EXPECT_EQ(block.getBounds(), (Rect{10, 10, 50, 50}));
    EXPECT_TRUE(block.contains(12, 12));
    EXPECT_TRUE(block.contains(20, 28));
    EXPECT_FALSE(block.contains(40, 40));  // inside the box, outside the triangle
    // The polygon has to travel with the component: a move from x = 10 to 110 takes the hit at
    // (12, 12) to (112, 12).
    block.setLocation(110, 10);
    EXPECT_TRUE(block.contains(112, 12));
    EXPECT_FALSE(block.contains(12, 12));
}

TEST(ComponentGeometry, ReadsItsConfiguration)
{
    WorkingDirectory directory;
    // The text literal is split before "e" because a hex escape takes in every hex digit that
    // follows it.
    const Configuration configuration(directory,
                                      {"test.box.Component.x=12", "test.box.Component.y=34", "test.box.Component.width=56",
                                       "test.box.Component.height=78", "test.box.Component.text=Gr\xC3\xBC\xC3\x9F" "e",
                                       "test.box.Component.showing=false", "test.box.Component.textcolor=0000FF",
                                       "test.box.Component.textcolorforeground=00FF00", "test.box.Component.bgcolor=FF0000",
                                       "test.box.Component.userdefinedid=7", "test.box.Component.polygonRegion.elements=3",
                                       "test.box.Component.polygonRegion(0).point.x=0", "test.box.Component.polygonRegion(0).point.y=0",
                                       "test.box.Component.polygonRegion(1).point.x=4",
                                       "test.box.Component.polygonRegion(2).point.x=9", "test.box.Component.polygonRegion(2).point.y=9"},
                                      {"test"});
    struct Configured : Component {
        using Component::Component;
        void paint(zvt::Bitmap&) override {}
    } configured("test.box");
    // The point missing its y is skipped; the region's box becomes the bounds.
    EXPECT_EQ(configured.getBounds(), (Rect{0, 0, 9, 9}));
    // The configured x and y survive as the home position even though the polygon has replaced the
    // bounds.
    EXPECT_EQ(configured.getHome(), (Point{12, 34}));
    EXPECT_EQ(configured.getText(), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_FALSE(configured.isShowing());
    // With both colour keys present, textcolorforeground wins over textcolor.
    EXPECT_EQ(configured.textStyle().color, 0xFF00FF00U);
    EXPECT_TRUE(configured.textStyle().hasBackground);
    EXPECT_EQ(configured.getUserDefinedId(), 7);
}

TEST(ComponentGeometry, BroadcastsResizesAndMoves)
{
    Block block({1, 2, 11, 22});
    EventRecorder recorder;
    block.geometryEvents().addListener(recorder);
    block.setSize(30, 40);
    block.setLocation(5, 6);
    // Fatal, because the lines below index both events.
    ASSERT_EQ(recorder.events.size(), 2U);
    const Event& resized = recorder.events[0];
    // A resize carries the new size in x and y and the old one in a and b; the old size is 11 - 1
    // = 10 by 22 - 2 = 20. A move does the same with positions.
    EXPECT_EQ((std::array{resized.type, resized.x, resized.y, resized.a, resized.b}), (std::array{20, 30, 40, 10, 20}));
    const Event& moved = recorder.events[1];
    EXPECT_EQ((std::array{moved.type, moved.x, moved.y, moved.a, moved.b}), (std::array{21, 5, 6, 1, 2}));
    EXPECT_EQ(moved.source, &block);
}

TEST(EventLinks, ListenersMayUnlinkDuringABroadcast)
{
    EventSource source;
    EventRecorder last;
    // Removes a listener that stands behind it in the list while the broadcast is still running.
    // The removed one must not hear that same event.
    struct Unlinker : zvt::EventListener {
        EventSource* source = nullptr;
        EventRecorder* victim = nullptr;
        int heard = 0;
        void onEvent(const Event&) override
        {
            ++heard;
            source->removeListener(*victim);
        }
    } first;
    first.source = &source;
    first.victim = &last;
    source.addListener(first);
    source.addListener(last);
    source.addListener(last);  // a link exists once
    EXPECT_EQ(source.partnerCount(), 2U);
    source.broadcast({});
    EXPECT_EQ(first.heard, 1);
    EXPECT_TRUE(last.events.empty());
}

TEST(EventLinks, DestroyingEitherEndRemovesTheLink)
{
    EventRecorder listener;
    {
        EventSource source;
        source.addListener(listener);
        EXPECT_TRUE(listener.isLinkedTo(&source));
    }
    EXPECT_EQ(listener.partnerCount(), 0U);
    EventSource source;
    {
        EventRecorder shortLived;
        source.addListener(shortLived);
    }
    EXPECT_EQ(source.partnerCount(), 0U);
    // Must not reach the listener that has just been destroyed.
    source.broadcast({});
}

// The blocks overlap from 25 to 49 in both directions. The container is declared first and so
// destroyed last, after both children have left it.
struct DepthTest : testing::Test {
    ZContainer container;
    Block low{{0, 0, 50, 50}};
    Block high{{25, 25, 75, 75}};

    // Returns the component that took the click, which is the container itself when no child is
    // hit.
    Component* hit(std::int32_t x, std::int32_t y)
    {
        Event event;
        event.type = zvt::MOUSE_BUTTON;
        event.x = x;
        event.y = y;
        return container.handleEvent(event);
    }
};

TEST_F(DepthTest, TheHigherDepthTakesTheOverlap)
{
    container.addChild(low, 1);
    container.addChild(high, 2);
    // (30, 30) lies in both blocks. In the coordinates of the upper one, which starts at 25, it is
    // 5.
    EXPECT_EQ(hit(30, 30), &high);
    EXPECT_EQ(hit(10, 10), &low);
    EXPECT_EQ(hit(100, 100), &container);
    // Delivered in the child's own coordinates.
    EXPECT_EQ(high.received.back().x, 5);
}

TEST_F(DepthTest, OfEqualDepthTheFirstAddedIsOnTop)
{
    container.addChild(low, 3);
    container.addChild(high, 3);
    EXPECT_EQ(hit(30, 30), &low);
}

TEST_F(DepthTest, ANegativeDepthLiesAboveAll)
{
    // Depths do not simply sort by value: -1 beats 2 here.
    container.addChild(low, -1);
    container.addChild(high, 2);
    EXPECT_EQ(hit(30, 30), &low);
}

TEST_F(DepthTest, AChildWithoutDepthIsNeitherHitNorPainted)
{
    // Without a depth the block is a child all the same, but stays out of hit testing and
    // painting. Depth 0, used below, is a real depth and does get painted.
    container.addChild(high);
    EXPECT_EQ(hit(30, 30), &container);
    zvt::Bitmap target(640, 480, zvt::ImageKind::Opaque);
    container.paint(target);
    EXPECT_EQ(high.paints, 0);
    container.addChild(low, 0);
    container.paint(target);
    EXPECT_EQ(low.paints, 1);
    EXPECT_EQ(target.surface().pixel(10, 10), 0xFF808080U);
}

TEST_F(DepthTest, HiddenChildrenAreSkippedAndRemovedChildrenForgotten)
{
    container.addChild(low, 1);
    container.addChild(high, 2);
    high.setShowing(false);
    EXPECT_EQ(hit(30, 30), &low);
    container.removeChild(low);
    // A component without a container has the shared NullParent as its parent, not a null pointer.
    EXPECT_EQ(low.getParent(), &zvt::NullParent::instance());
    EXPECT_EQ(hit(30, 30), &container);
}

TEST_F(DepthTest, ScrollingMovesTheChildrenUnderTheMouse)
{
    container.addChild(low, 1);
    // Scrolling by 100 shifts the children 100 to the left, so the block from 0 to 50 answers at
    // -100 to -50. The click at x = -90 arrives in it as -90 + 100 = 10.
    container.setScroll(100, 0);
    EXPECT_EQ(hit(30, 30), &container);
    EXPECT_EQ(hit(-90, 30), &low);
    EXPECT_EQ(low.received.back().x, 10);
    EXPECT_EQ(container.toScreen({0, 0}), (Point{-100, 0}));
}

TEST_F(DepthTest, ADestroyedChildLeavesItsContainer)
{
    {
        Block temporary({0, 0, 10, 10});
        container.addChild(temporary, 5);
        EXPECT_TRUE(container.hasChild(temporary));
    }
    EXPECT_TRUE(container.children().empty());
    EXPECT_EQ(hit(5, 5), &container);
}

TEST(UnicodeTextConversion, ConvertsLenientlyBothWays)
{
    // Covers sequences of one, two, three and four bytes. The last one needs a surrogate pair in
    // UTF-16.
    EXPECT_EQ(zvt::UnicodeText::toUtf16("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), u"a\u00E9\u20AC\U0001F600");
    EXPECT_EQ(zvt::UnicodeText::toUtf8(u"a\u00E9\u20AC\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(zvt::UnicodeText::toUtf16("ok\xC0\xAFrest"), u"ok");   // an overlong form ends the text
    EXPECT_EQ(zvt::UnicodeText::toUtf16("ok\xE2\x82"), u"ok");       // so does a truncated one
    const std::u16string loneSurrogate{u'a', static_cast<char16_t>(0xDC00), u'b'};
    EXPECT_EQ(zvt::UnicodeText::toUtf8(loneSurrogate), "a\xED\xB0\x80" "b");
}

}  // namespace
