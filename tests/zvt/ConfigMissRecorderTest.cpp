// The record of lookups that found no value: what counts as a miss, how misses are named, and
// the recorder's lifetime on its store.
#include "WorkingDirectory.h"
#include "base/ConfigManager.h"
#include "base/ConfigMissRecorder.h"
#include "base/ConfigStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zvt {

// Failures name the keys rather than dump bytes.
void PrintTo(const ConfigMissRecorder::Miss& miss, std::ostream* out)
{
    *out << miss.configuration << "." << miss.key;
}

}  // namespace zvt

namespace {

using zvt::ConfigMissRecorder;
using zvt::ConfigStore;
using Misses = std::set<ConfigMissRecorder::Miss>;

// Main.Items holds indexes 0 and 1, so index 2 is a miss. Main.Deck has one of the three triples
// of a position, so reading it leaves two misses. Login.Colour is present but does not read as a
// colour, which separates a failed conversion from a missing key.
constexpr std::string_view kLayer = "Login.Button.Component.x=3\n"
                                    "Login.Button.Component.text=\n"
                                    "Login.Colour=zz\n"
                                    "Main.Items(0).name=a\n"
                                    "Main.Items(1).name=b\n"
                                    "Main.Deck.ThreeDeePosition.rotation=0,90,0\n";

struct ConfigMissRecorderTest : testing::Test {
    ConfigMissRecorderTest()
    {
        directory.write("layer.txt", kLayer);
        store.loadFile("layer.txt");
    }

    // Declared before the store, so the directory is set up first and destroyed last.
    zvt_test::WorkingDirectory directory;
    ConfigStore store;
};

TEST_F(ConfigMissRecorderTest, OnlyLookupsThatFindNoValueAreRecordedUnderTheirConfigurationAndKey)
{
    // The misses are compared as a whole set, so a row also fails when its lookup records a key
    // too many. The text in what names the row in a failure.
    struct Case {
        std::string_view what;
        std::function<bool(ConfigStore&)> lookup;
        bool found;
        Misses misses;
    };
    // The rows' lambdas capture these by reference as outputs; the test does not look at what is
    // written to them.
    zvt::Color colour = 0;
    zvt::ThreeDeePosition position;
    std::int32_t number = 0;
    // Prefix and key are joined, put in upper case and split again at the first point:
    // "Login.Buton" with "Component.x" is recorded as LOGIN and BUTON.COMPONENT.X. A name without
    // a point, such as Roulette, leaves the key part empty.
    const Case cases[] = {
        {"a held value", [](ConfigStore& s) { return s.lookup("Login.Button", "Component.x"); }, true, {}},
        {"a held value in other case", [](ConfigStore& s) { return s.lookup("LOGIN.button", "component.X"); }, true, {}},
        {"a held empty value", [](ConfigStore& s) { return s.getString("Login.Button.Component", "text") != nullptr; }, true, {}},
        {"a node that exists", [](ConfigStore& s) { return s.exists("Login.Button"); }, true, {}},
        {"a counted index", [&](ConfigStore& s) { return s.getInt("Main.Items", "Elements", number); }, true, {}},
        {"a held value that does not convert", [&](ConfigStore& s) { return s.getColor("Login", "Colour", colour); }, false, {}},
        {"a misspelt name on the way", [](ConfigStore& s) { return s.lookup("Login.Buton", "Component.x"); }, false,
         {{"LOGIN", "BUTON.COMPONENT.X"}}},
        {"a missing last name", [&](ConfigStore& s) { return s.getInt("Login.Button", "Component.y", number); }, false,
         {{"LOGIN", "BUTTON.COMPONENT.Y"}}},
        {"the whole key as the key", [](ConfigStore& s) { return s.getString("", "Login.Button.Component.y") != nullptr; },
         false, {{"LOGIN", "BUTTON.COMPONENT.Y"}}},
        {"a node without a value, read", [](ConfigStore& s) { return s.getString("Login", "Button") != nullptr; }, false,
         {{"LOGIN", "BUTTON"}}},
        {"a configuration that no layer names", [](ConfigStore& s) { return s.exists("Roulette"); }, false,
         {{"ROULETTE", ""}}},
        {"a count of nothing", [&](ConfigStore& s) { return s.getInt("Main.Cards", "Elements", number); }, false,
         {{"MAIN", "CARDS.ELEMENTS"}}},
        {"an index beyond the stored ones", [](ConfigStore& s) { return s.getIndexedString("Main.Items", "name", 2) != nullptr; },
         false, {{"MAIN", "ITEMS(2).NAME"}}},
        {"the triples a position lacks", [&](ConfigStore& s) { return s.getThreeDeePosition("Main", "Deck", position); },
         true,
         {{"MAIN", "DECK.THREEDEEPOSITION.PREROTATIONTRANSLATION"}, {"MAIN", "DECK.THREEDEEPOSITION.POSTROTATIONTRANSLATION"}}},
    };
    for (const Case& c : cases) {
        // Constructed anew for each row and destroyed at its end, so no row sees the misses of the
        // one before.
        const ConfigMissRecorder recorder(store);
        EXPECT_EQ(c.lookup(store), c.found) << c.what;
        EXPECT_EQ(recorder.misses(), c.misses) << c.what;
    }
}

TEST_F(ConfigMissRecorderTest, AKeyIsOneMissInAnyCaseAndKeysOfOtherConfigurationsAreOthers)
{
    const ConfigMissRecorder recorder(store);
    store.lookup("Login.Buton", "Component.x");
    // The same key as in the line above, in other case and divided differently between prefix and
    // key. The set therefore holds two entries after three lookups.
    store.lookup("LOGIN", "buton.COMPONENT.X");
    store.lookup("Main.Buton", "Component.x");
    EXPECT_EQ(recorder.misses(), (Misses{{"LOGIN", "BUTON.COMPONENT.X"}, {"MAIN", "BUTON.COMPONENT.X"}}));
    EXPECT_TRUE(recorder.missed("login", "Buton.Component.X"));
    EXPECT_TRUE(recorder.missed("MAIN", "buton.component.x"));
    // Configuration and key must both match: nothing was missed under Roulette, and Button is not
    // the misspelt Buton.
    EXPECT_FALSE(recorder.missed("Roulette", "Buton.Component.x"));
    EXPECT_FALSE(recorder.missed("Login", "Button.Component.x"));
}

TEST_F(ConfigMissRecorderTest, RecordsOnlyWhileItLivesAndNestedRecordersGiveWayToTheOuterOne)
{
    // This lookup fails before a recorder exists. The exact set expected of outer further down
    // shows that the miss is not recorded afterwards.
    store.lookup("Login", "Before");
    ConfigMissRecorder outer(store);
    {
        // While inner lives it receives the misses in place of outer. Its destruction at the end
        // of the block hands reporting back, so outer ends up with OUTER but without INNER.
        const ConfigMissRecorder inner(store);
        store.lookup("Login", "Inner");
        EXPECT_EQ(inner.misses(), (Misses{{"LOGIN", "INNER"}}));
    }
    store.lookup("Login", "Outer");
    EXPECT_EQ(outer.misses(), (Misses{{"LOGIN", "OUTER"}}));
    // Clearing empties the set but leaves the recorder at work, as the next miss shows.
    outer.clear();
    EXPECT_TRUE(outer.misses().empty());
    store.lookup("Login", "Cleared");
    EXPECT_EQ(outer.misses(), (Misses{{"LOGIN", "CLEARED"}}));
}

TEST_F(ConfigMissRecorderTest, TheProcessWideStoreReportsToARecorderOnIt)
{
    // The recorder sits on the process-wide store, not on the fixture's own store, so the miss in
    // the fixture's store below must not appear in it. The key has to be one that no other test
    // loads into the shared store.
    const ConfigMissRecorder recorder(zvt::ConfigManager::store());
    std::int32_t number = 0;
    EXPECT_FALSE(zvt::ConfigManager::getInt("RecorderTest", "Absent", number));
    EXPECT_FALSE(store.getInt("Login", "Absent", number));
    EXPECT_EQ(recorder.misses(), (Misses{{"RECORDERTEST", "ABSENT"}}));
}

}  // namespace
