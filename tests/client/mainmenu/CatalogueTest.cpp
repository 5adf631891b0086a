// The menu's model without a screen: the catalogue, the progress of a download, and the
// messages it reads, well-formed and not.
#include "mainmenu/DownloadProgress.h"
#include "mainmenu/GameCatalogue.h"
#include "mainmenu/PackageNotice.h"
#include "mainmenu/SavedRound.h"

#include "base/ConfigManager.h"
#include "net/MMSManager.h"

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

using tabrina::DownloadProgress;
using tabrina::GameCatalogue;
using tabrina::GamePackage;

// The lines go into the one store that the whole process shares, so they stay there after the test
// unless something unloads them.
void loadConfiguration(const std::string& text)
{
    // fmemopen wants a writable buffer, but a stream opened with "r" does not write to it, so the
    // const_cast leaves the text unchanged.
    std::FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    zvt::ConfigManager::store().loadStream(stream);
    std::fclose(stream);
}

// Turns a message built with the writers into the parts an incoming message is made from. The last
// part counts even without a closing endPart(), and the tests below rely on that.
std::vector<mms::Bytes> partsOf(const mms::MMSOutgoingMessage& message)
{
    std::vector<mms::Bytes> parts;
    for (std::int32_t i = 0; i < message.getPartCount(); ++i)
        parts.push_back(message.getPart(i));
    return parts;
}

mms::MMSIncomingMessage message(std::int32_t type, std::int32_t status, std::vector<mms::Bytes> parts)
{
    return mms::MMSIncomingMessage(type, status, std::move(parts));
}

// Index, prefix and description keep their defaults, so such a package suits tests that look at
// name, code, variation and type.
GamePackage package(std::string name, std::uint16_t code, std::uint16_t variation, std::string type)
{
    GamePackage made;
    made.name = std::move(name);
    made.code = code;
    made.variation = variation;
    made.type = std::move(type);
    return made;
}

// Configuration lines for one test; "main" and "MainMenu" go again afterwards.
class ConfiguredCatalogueTest : public ::testing::Test {
protected:
    // The destructor runs even when an ASSERT ends the test body early, so no switch set here
    // reaches a later test.
    ~ConfiguredCatalogueTest() override
    {
        zvt::ConfigManager::unload("main");
        zvt::ConfigManager::unload("MainMenu");
    }
};

TEST_F(ConfiguredCatalogueTest, PackagesAreReadInIndexOrderAndTheMenusSwitchesLeaveSomeOut)
{
    // Package 1 has a code but no name and is passed over; the gap does not end the reading, and
    // package 2 still follows.
    loadConfiguration("main.packages(0).package.NAME=BlackJack\n"
                      "main.packages(0).package.CODE=1\n"
                      "main.packages(0).package.TYPE=TABLE\n"
                      "main.packages(0).package.displayname.text=Blackjack\n"
                      "main.packages(0).package.Description.Text=Beat|the dealer\n"
                      "main.packages(1).package.CODE=6\n"
                      "main.packages(2).package.NAME=ZozeruRazozada\n"
                      "main.packages(2).package.CODE=7\n"
                      "main.packages(2).package.VARIATION=1\n"
                      "MainMenu.disable.Roulette=true\n"
                      "MainMenu.disable.Craps=false\n"
                      "MainMenu.elbasid.Baccarat=1\n");
    const std::vector<GamePackage> packages = GameCatalogue::configuredPackages();
    ASSERT_EQ(packages.size(), 2u) << "package 1 has no name";
    EXPECT_EQ(packages[0].prefix, "main.packages(0).package");
    // The bar in the configured text stands for a line break.
    EXPECT_EQ(packages[0].description, "Beat\nthe dealer");
    // The index is the number in the configuration, not the place in the list: the second package
    // read is still number 2.
    EXPECT_EQ(packages[1].index, 2);
    // The key holds the variation above the low 16 bits and the code in them: variation 1 and code
    // 7 give 0x10000 + 7 = 0x10007.
    EXPECT_EQ(packages[1].key(), 0x10007u);

    // A game is left out by disable set to true, by elbasid set to 1, or by a name that ends in
    // "_disabled". A switch set to false leaves the game in, and the bare name "Disabled" is not
    // enough.
    const struct {
        const char* name;
        bool leftOut;
    } cases[] = {{"BlackJack", false}, {"Roulette", true},       {"Craps", false},
                 {"Baccarat", true},   {"Sicbo_disabled", true}, {"Disabled", false}};
    for (const auto& test : cases)
        EXPECT_EQ(GameCatalogue::isLeftOut(test.name), test.leftOut) << test.name;
}

TEST(GameCatalogueTest, EachOfferedCodeMakesAnEntryForEveryPackageOfThatCode)
{
    const std::vector<GamePackage> packages{package("ZidAri", 7, 0, "SLOTS"), package("BlackJack", 1, 0, "TABLE"),
                                            package("RozurIvira", 7, 3, "SLOTS"), package("Keno", 8, 0, "LOTTERY"),
                                            package("Baccarat_disabled", 9, 0, "TABLE")};
    // Code 1 is offered twice and so gives BlackJack two entries, while code 7 gives one entry to
    // each of its two packages. The entries follow the order of the packages, not of the offer, so
    // ZidAri comes before BlackJack. Keno's code 8 is not offered, and Baccarat_disabled stays out
    // although its code 9 is.
    const std::vector<std::uint16_t> offered{1, 7, 9, 1};
    const GameCatalogue catalogue(packages, offered);
    std::vector<std::string> names;
    for (const auto& entry : catalogue.entries())
        names.push_back(entry.package.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ZidAri", "BlackJack", "BlackJack", "RozurIvira"}));
    // Categories stand in the order in which their first entry appears, and they refer to entries
    // by index. SLOTS therefore holds 0 and 3, with the two TABLE entries between them.
    ASSERT_EQ(catalogue.categories().size(), 2u);
    EXPECT_EQ(catalogue.categories()[0].type, "SLOTS");
    EXPECT_EQ(catalogue.categories()[0].entries, (std::vector<std::size_t>{0, 3}));
    EXPECT_EQ(catalogue.categories()[1].entries, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(catalogue.entriesNamed("BlackJack"), (std::vector<std::size_t>{1, 2}));
    // The variation comes first, then the code; both must match, since ZidAri has code 7 as well.
    EXPECT_EQ(catalogue.savedGameName(3, 7), "RozurIvira");
    EXPECT_EQ(catalogue.savedGameName(0, 8), "") << "not offered";
    EXPECT_EQ(catalogue.savedGameName(0, 9), "") << "left out";
    EXPECT_TRUE(GameCatalogue(packages, std::vector<std::uint16_t>{2, 5}).entries().empty());
}

TEST(GameCatalogueTest, TheGameNumberIsTheFirstShortOfEachPartAndShortPartsArePassedOver)
{
    // Four parts: one with a full game description, one empty, one of a single byte and one
    // holding just a number. The second and third are too short for a short and give no code,
    // without stopping the reading of the fourth.
    mms::MMSOutgoingMessage list(mms::VEXO_GameList, mms::STATUS_ACK);
    list.writeShort(1).writeString("BlackJack").writeShort(0).writeShort(0).writeShort(0).endPart();
    list.endPart();
    list.writeByte(0x07).endPart();
    list.writeShort(15);
    EXPECT_EQ(GameCatalogue::offeredCodes(message(list.getType(), list.getStatus(), partsOf(list))),
              (std::vector<std::uint16_t>{1, 15}));
    // The high byte comes first and the number is unsigned, so FF FE is 65534 and not a negative
    // value.
    EXPECT_EQ(GameCatalogue::offeredCodes(message(mms::VEXO_GameList, mms::STATUS_ACK, {{0xFF, 0xFE}})),
              (std::vector<std::uint16_t>{0xFFFE}));
    EXPECT_TRUE(GameCatalogue::offeredCodes(message(mms::VEXO_GameList, mms::STATUS_ACK, {})).empty());
}

TEST(DownloadProgressTest, OneNumberTellsTheStageAndItsPercentage)
{
    // The value runs from 0 to 200: 0 is waiting, 1 to 100 downloading, and 101 to 200 unpacking,
    // where the percentage is the value less 100. Unpacking at 50 gives 150, while unpacking at 0
    // gives 100 and still reads as a finished download. The input must be limited to 0 to 100
    // before the 100 is added, or the largest int would overflow.
    const struct {
        bool unpacking;
        std::int32_t given;
        std::int32_t value;
        DownloadProgress::Stage stage;
        std::int32_t percent;
    } cases[] = {
        {false, 0, 0, DownloadProgress::Stage::Waiting, 0},
        {false, 1, 1, DownloadProgress::Stage::Downloading, 1},
        {false, 100, 100, DownloadProgress::Stage::Downloading, 100},
        {false, 250, 100, DownloadProgress::Stage::Downloading, 100},
        {false, -5, 0, DownloadProgress::Stage::Waiting, 0},
        {true, 0, 100, DownloadProgress::Stage::Downloading, 100},
        {true, 1, 101, DownloadProgress::Stage::Unpacking, 1},
        {true, 50, 150, DownloadProgress::Stage::Unpacking, 50},
        {true, 2147483647, 200, DownloadProgress::Stage::Unpacking, 100},
    };
    for (const auto& test : cases) {
        // A fresh object for each case keeps the result independent of the case before.
        DownloadProgress progress;
        if (test.unpacking)
            progress.unpacking(test.given);
        else
            progress.downloading(test.given);
        EXPECT_EQ(progress.value(), test.value) << test.given;
        EXPECT_EQ(progress.stage(), test.stage) << test.given;
        EXPECT_EQ(progress.percent(), test.percent) << test.given;
    }
}

mms::Bytes hostWord(std::int32_t value)
{
    return zvt::MMSManager::hostOrderWord(value);
}

TEST(PackageNoticeTest, CodeNameAndValueAreReadAndMissingPiecesAreTolerated)
{
    using tabrina::PackageNotice;
    using tabrina::UpdateCode;
    // The first word is the update code, here 6 for unpacking. The name ends at its first zero
    // byte, so the 'x' behind it is dropped.
    const std::optional<PackageNotice> whole =
        PackageNotice::read(message(206, mms::STATUS_ACK, {hostWord(6), {'C', 'r', 'a', 'p', 's', 0, 'x'}, hostWord(55)}));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->code, UpdateCode::PackageUnpackProgress);
    EXPECT_EQ(whole->package, "Craps");
    EXPECT_EQ(whole->value, 55);

    // A name without a closing zero is taken whole, and a missing third part reads as the value 0.
    const std::optional<PackageNotice> bare = PackageNotice::read(message(206, mms::STATUS_ACK, {hostWord(7), {'R'}}));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->package, "R");
    EXPECT_EQ(bare->value, 0);

    // Without a full first word there is no notice: no part at all fails, and so do three bytes.
    // The last case has a good word but the message type 201 instead of 206.
    EXPECT_FALSE(PackageNotice::read(message(206, mms::STATUS_ACK, {})));
    EXPECT_FALSE(PackageNotice::read(message(206, mms::STATUS_ACK, {{0, 0, 7}})));
    EXPECT_FALSE(PackageNotice::read(message(201, mms::STATUS_ACK, {hostWord(7)})));
}

TEST(SavedRoundTest, VariationGameAndRoundAreReadFromTheirPartsAndAnythingElseIsNoSavedRound)
{
    using tabrina::SavedRound;
    mms::MMSOutgoingMessage answer(SavedRound::kType, mms::STATUS_ACK);
    // The variation follows the first int, whose 99 is skipped. The game number 0x00120007 carries
    // 0x0012 in its upper half, which must not end up in the code.
    answer.writeInt(99).writeShort(3).endPart().writeInt(0x00120007).endPart().writeInt(123456);
    const std::optional<SavedRound> saved = SavedRound::read(message(answer.getType(), answer.getStatus(), partsOf(answer)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->variation, 3);
    EXPECT_EQ(saved->code, 7) << "the low 16 bits of the game number";
    EXPECT_EQ(saved->round, 123456);

    const std::vector<mms::Bytes> good = partsOf(answer);
    // Each case spoils one thing in a good answer: the status, the number of parts, a first part
    // of five bytes where six are needed, a game number of two bytes, and a round of three.
    EXPECT_FALSE(SavedRound::read(message(SavedRound::kType, mms::STATUS_NAK, good)));
    EXPECT_FALSE(SavedRound::read(message(SavedRound::kType, mms::STATUS_ACK, {good[0], good[1]})));
    EXPECT_FALSE(SavedRound::read(message(SavedRound::kType, mms::STATUS_ACK, {{0, 0, 0, 99, 0}, good[1], good[2]})));
    EXPECT_FALSE(SavedRound::read(message(SavedRound::kType, mms::STATUS_ACK, {good[0], {0, 7}, good[2]})));
    EXPECT_FALSE(SavedRound::read(message(SavedRound::kType, mms::STATUS_ACK, {good[0], good[1], {1, 2, 3}})));
}

}  // namespace
