/*
 * Exercises a store of dotted keys, matched in any case, by writing real files and reading values
 * back. Most tests go through the fixture's load, which puts one text into a file and loads it
 * into the fixture's store; repeated calls add to the same store, so later texts override or
 * delete what earlier ones set. The layer tests write the files of a named configuration first and
 * then let the store find and stack them. Tests that expect a report open the log before the
 * failing call and close it before reading it.
 */
#include "WorkingDirectory.h"
#include "base/ConfigManager.h"
#include "base/ConfigStore.h"
#include "base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testing::HasSubstr;
using zvt::ConfigStore;

struct ConfigStoreTest : testing::Test {
    // Loads `text` as one file.
    void load(std::string_view text)
    {
        // The same file is rewritten by each call, but the store keeps what it read before.
        directory.write("input.txt", text);
        store.loadFile("input.txt");
    }

    // The value of the key, or nothing when lookup fails.
    std::optional<std::string> value(std::string_view prefix, std::string_view key)
    {
        const char* text = nullptr;
        // A failed lookup and an empty value stay apart: the first gives no value, the second an
        // empty string.
        if (!store.lookup(prefix, key, &text)) {
            return std::nullopt;
        }
        return std::string(text);
    }

    std::string closedLog()
    {
        // Closing comes first so that the file is complete when it is read. Call this once, after
        // the last action whose report is expected; the test must have called Log::initialize
        // earlier.
        zvt::Log::closeLog();
        return directory.read(zvt::Log::kFileName);
    }

    zvt_test::WorkingDirectory directory;
    ConfigStore store;
};

TEST_F(ConfigStoreTest, LinesAreReadAsWritten)
{
    // Blanks before a key are skipped, but those next to the equals sign belong to the key and the
    // value: "Spaced.Key = x" stores " x" under "Spaced.Key " with its final blank. The last line
    // has no line break, since the end of the file must end a line too.
    load("# a comment=1\n"
         "   #indented.comment=1\n"
         "no equals sign\n"
         "\n"
         "Empty.Value=\n"
         "Spaced.Key = x\n"
         "Windows.Line=crlf\r\n"
         "Mixed.Case=KeepsCase\n"
         "Later.Wins=first\n"
         "Later.Wins=second\n"
         "  Leading.Blanks=skipped\n"
         "Has.Equals=a=b\n"
         "Delete.Me=!!!DELETE!!!\n"
         "No.Final.Newline=end");
    // A line is split at its first equals sign, so the value of Has.Equals keeps its own. The
    // delete marker counts in lower case; in upper case, as here, it is an ordinary value.
    const struct {
        std::string_view key;
        std::optional<std::string> expected;
    } cases[] = {
        {"a comment", std::nullopt},     {"#indented.comment", std::nullopt}, {"indented.comment", std::nullopt},
        {"Empty.Value", ""},             {"Spaced.Key", std::nullopt},        {"Spaced.Key ", " x"},
        {"Windows.Line", "crlf"},        {"mixed.case", "KeepsCase"},         {"MIXED.CASE", "KeepsCase"},
        {"Later.Wins", "second"},        {"Leading.Blanks", "skipped"},       {"Has.Equals", "a=b"},
        {"Delete.Me", "!!!DELETE!!!"},   {"No.Final.Newline", "end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value("", c.key), c.expected) << c.key;
    }
}

TEST_F(ConfigStoreTest, PrefixAndKeyJoinWithAPointOnlyWhenBothAreGiven)
{
    load("A.B.C=1\nTop=2\n");
    // However the names are divided between the two arguments, they join to the stored A.B.C. With
    // one side empty no point may be added, or "A.B.C" would be looked up with a point at its end.
    EXPECT_EQ(value("a.b", "c"), "1");
    EXPECT_EQ(value("A", "b.c"), "1");
    EXPECT_EQ(value("A.B.C", ""), "1");
    EXPECT_EQ(value("", "top"), "2");
    EXPECT_EQ(store.getString("A.B", "D"), nullptr);
}

TEST_F(ConfigStoreTest, TextKeysTurnBarsIntoLineBreaks)
{
    // The last name of the key decides, in any case: Screen.Other keeps its bar. Each bar gives
    // its own line break, so a||b contains an empty line.
    load("Screen.Title.TEXT=One|Two\nScreen.Note.text=a||b\nScreen.Other=One|Two\n");
    EXPECT_EQ(value("Screen.Title", "TEXT"), "One\nTwo");
    EXPECT_EQ(value("screen", "note.TEXT"), "a\n\nb");
    EXPECT_EQ(value("Screen", "Other"), "One|Two");
}

TEST_F(ConfigStoreTest, DeleteRemovesAKeyWithItsSubtree)
{
    load("A.B=1\nA.B.C=2\nA.D=3\n");
    EXPECT_EQ(value("A", "B"), "1");
    EXPECT_EQ(value("A.B", "C"), "2");
    // This second file works on what the first one left. A.B goes together with A.B.C below it,
    // its neighbour A.D stays, and deleting the absent A.X creates nothing.
    load("A.B=!!!delete!!!\nA.X=!!!delete!!!\n");
    std::int32_t number = -1;
    EXPECT_FALSE(store.getInt("A", "B", number));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(value("A.B", "C"), std::nullopt);
    EXPECT_EQ(value("A", "D"), "3");
    EXPECT_EQ(value("A", "X"), std::nullopt);
    // A deletion leaves no lasting mark, so a later file can set the key again.
    load("A.B=back\n");
    EXPECT_EQ(value("A", "B"), "back");
}

TEST_F(ConfigStoreTest, IndexedEntriesAndTheirCounts)
{
    // The groups cover a complete list, a list with a gap, two spellings of index zero and a list
    // that states its own count.
    load("X.Item(0).file=a\nX.Item(1).file=b\nX.Item(2).file=c\n"
         "Gap(0).v=0\nGap(2).v=2\n"
         "Same.C=plain\nSame(00).C=padded\n"
         "Own.List(0).x=1\nOwn.List.Elements=7\n");
    // No Elements key is stored for X.Item; the value is the number of its indexes, here 0, 1 and
    // 2. It is found with the name in either argument.
    EXPECT_EQ(value("X", "Item.Elements"), "3");
    EXPECT_EQ(value("x.item", "elements"), "3");
    EXPECT_EQ(value("X.Item(1)", "file"), "b");
    EXPECT_EQ(store.getIndexedString("X.Item", "file", 2), std::string("c"));
    EXPECT_EQ(store.getIndexedString("X.Item", "file", 3), nullptr);
    // An indexed entry does not exist by itself, although a value below it does. To test for one
    // entry, ask for one of its values, as two lines further down.
    EXPECT_FALSE(store.exists("X.Item(1)"));
    EXPECT_TRUE(store.exists("X.Item"));
    EXPECT_TRUE(store.exists("X.Item(1).file"));

    // Gaps count only the indexes present; a caller walking 0 and 1 misses index 1.
    EXPECT_EQ(value("Gap", "Elements"), "2");
    EXPECT_TRUE(store.lookupIndexed("Gap", "v", 0));
    EXPECT_FALSE(store.lookupIndexed("Gap", "v", 1));

    // A component without an index is index "0)": Same.C and Same(0).C are one key, Same(00).C is not.
    EXPECT_EQ(value("Same(0)", "C"), "plain");
    EXPECT_EQ(value("Same(00)", "C"), "padded");
    // Indexes 0 and 00 are counted separately, which makes two.
    EXPECT_EQ(value("Same", "Elements"), "2");

    // A stored ELEMENTS key wins over the count.
    EXPECT_EQ(value("Own.List", "Elements"), "7");
    // Without a name in front of it, Elements has nothing to count and gives no value.
    EXPECT_EQ(value("", "Elements"), std::nullopt);
}

TEST_F(ConfigStoreTest, NodesWithoutValuesExistButHaveNoText)
{
    load("A.B.C=1\n");
    // A.B is no key of the file, just a step on the way to A.B.C. It can be found, but it has no
    // text to return.
    EXPECT_TRUE(store.exists("A.B"));
    EXPECT_TRUE(store.lookup("A", "B"));
    // Holds as soon as one of the two calls comes back without a result; getString returning null
    // is enough.
    EXPECT_FALSE(store.lookup("A", "B", nullptr) && store.getString("A", "B") != nullptr);
    EXPECT_FALSE(store.exists("A.C"));
}

TEST_F(ConfigStoreTest, GettersLeaveTheirOutputAloneWithoutAValue)
{
    load("N.Bad=abc\nN.Big=70000\nN.Yes=yes\nN.Color=zz\nN.Triple=1,2\n");
    // The outputs start at values that a fallback of zero or false would visibly change, so the
    // checks below notice any write by a failed getter.
    bool flag = true;
    std::int32_t number = 5;
    std::int16_t shortNumber = 5;
    float real = 5;
    zvt::Fixed fixed = 5;
    zvt::FixedTriple triple{5, 5, 5};
    zvt::Color color = 5;
    zvt::TextAlignment alignment(zvt::TextAlignment::RIGHT);
    EXPECT_FALSE(store.getBool("N", "Missing", flag));
    EXPECT_FALSE(store.getInt("N", "Missing", number));
    EXPECT_FALSE(store.getShort("N", "Missing", shortNumber));
    EXPECT_FALSE(store.getFloat("N", "Missing", real));
    EXPECT_FALSE(store.getFixed("N", "Missing", fixed));
    EXPECT_FALSE(store.getFixedTriple("N", "Missing", triple));
    EXPECT_FALSE(store.getColor("N", "Missing", color));
    // The key is present here, but zz is no colour. A failed conversion must leave the output
    // alone just as a missing key does.
    EXPECT_FALSE(store.getColor("N", "Color", color));
    EXPECT_FALSE(store.getTextAlignment("N", "Missing", alignment));
    EXPECT_EQ(flag, true);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(shortNumber, 5);
    EXPECT_EQ(real, 5);
    EXPECT_EQ(fixed, 5);
    EXPECT_EQ(triple, (zvt::FixedTriple{5, 5, 5}));
    EXPECT_EQ(color, 5U);
    EXPECT_EQ(alignment.bits(), zvt::TextAlignment::RIGHT);

    // Unlike a colour, unreadable number text still counts as found: the getter returns true and
    // writes 0 over the 5.
    EXPECT_TRUE(store.getInt("N", "Bad", number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(store.getLong("N", "Big", number));
    EXPECT_EQ(number, 70000);
    EXPECT_TRUE(store.getShort("N", "Big", shortNumber));
    EXPECT_EQ(shortNumber, 4464);  // 70000 truncated to 16 bits
    // The text yes is neither "true" nor a non-zero number, so the flag becomes false while the
    // getter still reports success.
    EXPECT_TRUE(store.getBool("N", "Yes", flag));
    EXPECT_FALSE(flag);
    // The text has two parts, so the third element keeps its 5. The others are scaled by 65536.
    EXPECT_TRUE(store.getFixedTriple("N", "Triple", triple));
    EXPECT_EQ(triple, (zvt::FixedTriple{65536, 131072, 5}));
}

TEST_F(ConfigStoreTest, AnUnknownAlignmentIsANonfatalReport)
{
    // The log must be open before the getter fails, as the report is checked in its file.
    zvt::Log::initialize();
    load("A.B=middle\nA.C=rightbottom\n");
    zvt::TextAlignment alignment;
    EXPECT_FALSE(store.getTextAlignment("A", "B", alignment));
    // 9 is what a default alignment holds, the same bits as for "left"; the unknown name has not
    // changed it.
    EXPECT_EQ(alignment.bits(), 9U);
    EXPECT_TRUE(store.getTextAlignment("A", "C", alignment));
    EXPECT_EQ(alignment.bits(), 36U);
    // The back-reference \1 requires the same number in both places without fixing which number it
    // is.
    const std::regex report("\nNonfatal Error: zvt/src/ConfigManager\\(([0-9]+)\\) : "
                            "zvt/src/ConfigManager,\\1: invalid TextAlignment A\\.B = middle\n");
    EXPECT_TRUE(std::regex_search(closedLog(), report));
}

TEST_F(ConfigStoreTest, ThreeDeePositionsNeedTheirPrefix)
{
    load("Card.Deck.ThreeDeePosition.rotation=0,90,0\n"
         "Card.Deck.ThreeDeePosition.postRotationTranslation=1,2,3\n");
    zvt::ThreeDeePosition position;
    // The file does not set this triple, so these values must survive the successful call below.
    position.preRotationTranslation = {4, 4, 4};
    // Nothing is stored under Table, so the call fails and the rotation is still zero.
    EXPECT_FALSE(store.getThreeDeePosition("Table", "Deck", position));
    EXPECT_EQ(position.rotation, (zvt::FixedTriple{}));
    EXPECT_TRUE(store.getThreeDeePosition("Card", "Deck", position));
    EXPECT_EQ(position.rotation, (zvt::FixedTriple{0, 90 * 65536, 0}));
    EXPECT_EQ(position.preRotationTranslation, (zvt::FixedTriple{4, 4, 4}));
    EXPECT_EQ(position.postRotationTranslation, (zvt::FixedTriple{65536, 131072, 196608}));
}

TEST_F(ConfigStoreTest, UnloadRemovesOneTopLevelNameInAnyCase)
{
    // The indexed entry checks that everything below the name goes, not just plain keys.
    load("Roulette.Wheel=1\nRoulette.Table(2).x=2\nMain.Title=3\n");
    store.unload("rOULETTE");
    EXPECT_FALSE(store.exists("Roulette"));
    EXPECT_EQ(value("Main", "Title"), "3");
    // Unloading a name that was never loaded has no effect.
    store.unload("Nothing");
    EXPECT_EQ(value("Main", "Title"), "3");
}

// Every layer sets the same key; removing layers from the strongest down shows the order.
TEST_F(ConfigStoreTest, LayersOverrideInTheirOrder)
{
    // Listed from the weakest file to the strongest; this order is what the test pins down.
    const std::vector<std::string> layers = {
        "Conf.Game.generic.nolang.txt", "Conf.Game.generic.lang.txt", "Conf.Specializations.txt",
        "first.override",                   "second.override",                "Conf.Game.licensee.nolang.txt",
        "Conf.Game.licensee.lang.txt",  "Conf.global.nolang.txt",     "Conf.global.lang.txt",
        "casino.ini",
    };
    for (const std::string& layer : layers) {
        std::string text = "Game.Layer=" + layer + "\n";
        // The two override files have names of their own, so they take part because this file
        // lists them. Index 1 is applied after index 0 and wins over it.
        if (layer == "Conf.Specializations.txt") {
            text += "specializations.conf(0).file=first.override\nspecializations.conf(1).file=second.override\n";
        }
        directory.write(layer, text);
    }
    // Each round loads a fresh store, expects the strongest remaining file to win and then removes
    // that file. When the turn comes to Conf.Specializations.txt, both files it lists are already
    // gone, so the load must also get by without them.
    for (auto strongest = layers.rbegin(); strongest != layers.rend(); ++strongest) {
        ConfigStore fresh;
        EXPECT_TRUE(fresh.load("Game"));
        EXPECT_EQ(fresh.getString("Game", "Layer"), *strongest);
        std::filesystem::remove(directory.path() / *strongest);
    }
    // No layer is left by now. The load still returns true, and nothing exists under the name.
    ConfigStore empty;
    EXPECT_TRUE(empty.load("Game"));
    EXPECT_FALSE(empty.exists("Game"));
}

TEST_F(ConfigStoreTest, SharedLayersStayOnTopOfEveryConfiguration)
{
    directory.write("Conf.main.generic.nolang.txt", "Main.X=main\nMain.Y=main\n");
    directory.write("Conf.Roulette.generic.nolang.txt", "Main.X=roulette\nMain.Y=roulette\nRoulette.Z=1\n");
    // The shared file is read with the first configuration, yet its Main.X must also beat the
    // Roulette file loaded later. Main.Y is in no shared file, so there the configuration loaded
    // last wins.
    directory.write("casino.ini", "Main.X=ini\nRoulette.Z=ini\n");
    store.load("main");
    store.load("Roulette");
    EXPECT_EQ(value("Main", "X"), "ini");
    EXPECT_EQ(value("Main", "Y"), "roulette");
    EXPECT_EQ(value("Roulette", "Z"), "ini");

    // Unloading the game drops what the shared files put under its name; a load brings it back.
    store.unload("Roulette");
    EXPECT_EQ(value("Roulette", "Z"), std::nullopt);
    store.load("Roulette");
    EXPECT_EQ(value("Roulette", "Z"), "ini");
}

TEST_F(ConfigStoreTest, LayerFilesAreFoundWhateverTheirCaseAndSeparators)
{
    // The listed name has a backslash and capitals, while the file on disk is specs/extra.txt. On
    // a file system that distinguishes case, opening the name as written would find nothing.
    directory.write("conf.specializations.TXT", "specializations.conf(0).file=Specs\\Extra.TXT\n");
    directory.write("specs/extra.txt", "Game.Extra=found\n");
    directory.write("CONF.game.GENERIC.NOLANG.txt", "Game.Base=found\n");
    store.load("Game");
    EXPECT_EQ(value("Game", "Extra"), "found");
    EXPECT_EQ(value("Game", "Base"), "found");
}

TEST_F(ConfigStoreTest, TheProcessWideStoreIsTheSameForEveryCaller)
{
    directory.write("shared.txt", "Facade.Key=42\n");
    zvt::ConfigManager::loadFile("shared.txt");
    std::int32_t number = 0;
    EXPECT_TRUE(zvt::ConfigManager::getInt("Facade", "Key", number));
    EXPECT_EQ(number, 42);
    EXPECT_EQ(zvt::ConfigManager::store().getString("facade", "key"), std::string("42"));
    // This store outlives the test, so the key is taken out again and cannot turn up in a later
    // one.
    zvt::ConfigManager::unload("Facade");
    EXPECT_FALSE(zvt::ConfigManager::exists("Facade"));
}

// Text written by people: no line may crash the load, read beyond its line or lose later lines.
TEST_F(ConfigStoreTest, MalformedInputGetsDefaults)
{
    // The texts are std::string because one holds a zero byte; its length of 13 is given, since
    // construction from the literal alone would stop at the zero. In the long lines "Long=" and
    // 8186 letters make 8191 characters, the most read as one line. What is left is read as the
    // next line, so after 8186 letters following "Cont=" the text "Tail=x" becomes a key of its
    // own.
    const struct {
        std::string name;
        std::string text;
        std::string key;
        std::optional<std::string> expected;
    } cases[] = {
        {"empty file", "", "Empty", std::nullopt},
        {"only line breaks", "\n\r\n\r\r\n", "", std::nullopt},
        {"bare equals sign", "=\n", "", ""},
        {"empty components", "A..B=1\n", "A..B", "1"},
        {"unclosed index", "A(.B=1\n", "A(.B", "1"},
        {"stray parenthesis", "A)(.B=1\n", "A)(.B", "1"},
        {"only a hash", "#\n", "#", std::nullopt},
        {"zero byte cuts the line", std::string("Z=1\0hidden=2\n", 13), "Z", "1"},
        {"zero byte hides the rest", std::string("Z=1\0hidden=2\n", 13), "hidden", std::nullopt},
        {"high bytes are left as they are", "Caf\xc3\xa9.Name=\xc3\x89t\xc3\xa9\n", "caf\xc3\xa9.name",
         "\xc3\x89t\xc3\xa9"},
        {"key at the limit", std::string(259, 'L') + "=1\n", std::string(259, 'l'), "1"},
        {"long line is cut at the buffer", "Long=" + std::string(9000, 'v') + "\n", "Long", std::string(8186, 'v')},
        {"rest of a long line is a line", "Cont=" + std::string(8186, 'c') + "Tail=x\n", "Tail", "x"},
        {"delete of nothing", "Nothing.Here=!!!delete!!!\n", "Nothing.Here", std::nullopt},
        {"index without name", "(3).x=1\n", "(3).x", "1"},
    };
    for (const auto& c : cases) {
        ConfigStore fresh;
        // The added line break ends a text that has none, and the line after it must be found
        // whatever the text above it contains.
        directory.write("case.txt", c.text + "\nAfter=ok\n");
        fresh.loadFile("case.txt");
        const char* text = nullptr;
        const std::optional<std::string> found =
            fresh.lookup("", c.key, &text) ? std::optional<std::string>(text) : std::nullopt;
        EXPECT_EQ(found, c.expected) << c.name;
        EXPECT_EQ(fresh.getString("", "After"), std::string("ok")) << c.name;
    }
}

TEST_F(ConfigStoreTest, OverlongKeysAreNonfatalReports)
{
    zvt::Log::initialize();
    // The point and the A before the 258 letters make 260 characters, one over the limit. The line
    // is dropped whole, without even a node A, and the next line is still read.
    load("A." + std::string(258, 'K') + "=1\nGood=1\n");
    EXPECT_EQ(value("", "Good"), "1");
    EXPECT_FALSE(store.exists("A"));
    // 200 and 60 characters and the joining point make 261, so the lookup fails with a report.
    EXPECT_FALSE(store.lookup(std::string(200, 'P'), std::string(60, 'K')));
    EXPECT_FALSE(store.lookup(std::string(200, 'P'), std::string(58, 'K')));  // 259: no report
    const std::string log = closedLog();
    EXPECT_THAT(log, HasSubstr("Nonfatal Error: zvt/src/ConfigManager("));
    EXPECT_THAT(log, HasSubstr("Configuration key of 260 characters ignored (at most 259)"));
    EXPECT_THAT(log, HasSubstr("Configuration key longer than 259 characters: PPPP"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4);  // the header, its blank line, two reports
}

TEST_F(ConfigStoreTest, AMissingFileChangesNothing)
{
    load("Kept=1\n");
    // A missing file, an empty name and a directory must each leave the loaded key in place.
    store.loadFile("does-not-exist.txt");
    store.loadFile("");
    store.loadFile(directory.path().string());  // a directory reads as nothing
    EXPECT_EQ(value("", "Kept"), "1");
}

TEST_F(ConfigStoreTest, AHugeSpecializationCountStaysBounded)
{
    // The stored count wins over the one index present, so the list claims two billion entries.
    // The load may not walk through them all, yet it may not stop at the absent index 0 either,
    // because the file at index 3 has to be applied.
    directory.write("Conf.Specializations.txt",
                    "specializations.conf.elements=2000000000\nspecializations.conf(3).file=third.override\n");
    directory.write("third.override", "Game.Third=yes\n");
    const auto start = std::chrono::steady_clock::now();
    store.load("Game");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(value("Game", "Third"), "yes");
}

}  // namespace
