/*
 * Checks the helper that makes a table's controls from the keys below a prefix. The fixture gives
 * it a container, the prefix T and a listener that records the source of each event. The tests
 * make controls, look at where they were put and broadcast clicks on them to see whether the
 * listener was attached. Labels and buttons share one type here and differ in whether they show,
 * are enabled and report clicks.
 */
#include "TableWidgets.h"

#include "GuiTestSupport.h"
#include "gui/Button.h"
#include "gui/ButtonBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using zvt_test::Configuration;

struct Clicks : zvt::EventListener {
    void onEvent(const zvt::Event& event) override { sources.push_back(event.source); }
    std::vector<const zvt::Component*> sources;
};

struct TableWidgetsTest : testing::Test {
    zvt_test::WorkingDirectory directory;
    Configuration keys{directory, {"T.data.time=250", "T.spot.Component.x=10", "T.caption.Component.x=20", "T.hit.Component.width=40"}, {"T"}};
    zvt::ZContainer table;
    Clicks clicks;
    tabrina::TableWidgets widgets{table, "T", clicks};

    // The click goes straight to the button's own listeners, without mouse input. Comparing the
    // whole list also fails when the click arrives twice, and clearing it first keeps earlier
    // clicks out.
    bool clickReachesTheScreen(zvt::Button& button)
    {
        clicks.sources.clear();
        zvt::Event click;
        click.type = zvt::CLICKED;
        click.source = &button;
        button.actionEvents().broadcast(click);
        return clicks.sources == std::vector<const zvt::Component*>{&button};
    }
};

TEST_F(TableWidgetsTest, NumbersAreReadBelowThePrefixWithTheirDefaults)
{
    EXPECT_EQ(widgets.key("data.time"), "T.data.time");
    EXPECT_EQ(widgets.number("data.time", 160), 250);
    EXPECT_EQ(widgets.number("data.other", 160), 160);
}

TEST_F(TableWidgetsTest, ButtonsListenLabelsShowNothingUntilToldAndOptionalOnesNeedTheirKey)
{
    using Make = std::function<std::unique_ptr<zvt::Button>()>;
    // The last flag stands for four checks at once: the z order passed in (8 for buttons, 5 for
    // labels), showing, enabled and reporting clicks.
    const struct {
        const char* what;
        Make make;
        bool made;
        bool shownAndEnabled;
    } cases[] = {
        {"button", [this] { return widgets.button("absent", 8); }, true, true},
        {"optional button", [this] { return widgets.optionalButton("spot", 8); }, true, true},
        {"missing optional button", [this] { return widgets.optionalButton("absent", 8); }, false, false},
        {"label", [this] { return widgets.label("absent", 5); }, true, false},
        {"optional label", [this] { return widgets.optionalLabel("caption", 5); }, true, false},
        {"missing optional label", [this] { return widgets.optionalLabel("absent", 5); }, false, false},
    };
    for (const auto& c : cases) {
        // Counted afresh for each case, so that a missing optional control can be shown to add
        // nothing to the container.
        const std::size_t before = table.children().size();
        const std::unique_ptr<zvt::Button> made = c.make();
        ASSERT_EQ(made != nullptr, c.made) << c.what;
        if (!made) {
            EXPECT_EQ(table.children().size(), before) << c.what;
            continue;
        }
        EXPECT_TRUE(table.hasChild(*made)) << c.what;
        EXPECT_EQ(made->getZ(), c.shownAndEnabled ? 8 : 5) << c.what;
        EXPECT_EQ(made->isShowing(), c.shownAndEnabled) << c.what;
        EXPECT_EQ(made->isEnabled(), c.shownAndEnabled) << c.what;
        EXPECT_EQ(clickReachesTheScreen(*made), c.shownAndEnabled) << c.what;
    }
}

TEST_F(TableWidgetsTest, AToolbarHoldsItsButtonsInOrderAndTheirClicksReachTheScreen)
{
    const std::unique_ptr<zvt::Button> hit = widgets.barButton("hit");
    const std::unique_ptr<zvt::Button> stand = widgets.barButton("stand");
    // The bar gets plain pointers while the test keeps the buttons; being declared last, the bar
    // is destroyed before them.
    const std::unique_ptr<zvt::ButtonBar> bar = widgets.toolbar("bar", 3, {hit.get(), stand.get()}, 6);
    EXPECT_TRUE(table.hasChild(*bar));
    EXPECT_EQ(bar->getZ(), 3);
    EXPECT_FALSE(table.hasChild(*hit));
    EXPECT_TRUE(bar->buttons().hasChild(*hit));
    EXPECT_TRUE(bar->buttons().hasChild(*stand));
    // 40 is the width set by T.hit.Component.width and 6 the gap passed to the toolbar, so the
    // second button starts 46 to the right of the first.
    EXPECT_EQ(stand->getX(), hit->getX() + 40 + 6);
    EXPECT_TRUE(clickReachesTheScreen(*stand));
}

}  // namespace
