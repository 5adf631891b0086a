// Every screen of the client built as the client builds it, over the data set the generator
// makes, while a recorder notes each configuration lookup that finds no value. A key the
// screen reads and the set does not write is a misspelling on one side or a key the generator
// forgot, unless it is one of the optional keys.
#include "ClientRig.h"
#include "GeneratedSet.h"
#include "OptionalKeys.h"

#include "BlackJackTable.h"
#include "RouletteTable.h"
#include "SicboTable.h"
#include "mainmenu/MainMenu.h"
#include "start/ClientApplication.h"

#include "base/ConfigManager.h"
#include "base/ConfigMissRecorder.h"
#include "base/ConfigStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using keystest::ClientRig;
using testing::IsEmpty;

struct Screen {
    std::string_view name;
    // Brings the screen up on the rig, as far as the client shows it without the player.
    std::function<void(ClientRig&)> build;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

// The frame's own controls, made at start-up, in each of their states.
void showFrameControls(ClientRig& rig)
{
    for (std::int32_t kind = 0; kind <= zvt::MessageBox::kLastKind; ++kind) {
        rig.messageBox().setKind(kind);
    }
    rig.frame().root().showTooltip({320, 240}, "tip");
    rig.options().show();
    rig.options().hide();
    const int owner = 0;
    for (const zvt::HUDKind kind : {zvt::HUDKind::TableGame, zvt::HUDKind::MachineGame, zvt::HUDKind::Tournament}) {
        rig.huds().select(kind, &owner);
        rig.huds().release(&owner);
    }
}

void openLogin(ClientRig& rig)
{
    ASSERT_NE(rig.loadModule(tabrina::ClientApplication::kFirstModule), nullptr);
}

void openMainMenu(ClientRig& rig)
{
    ASSERT_TRUE(rig.logOnForFun());
    auto* menu = dynamic_cast<tabrina::MainMenu*>(rig.loadModule("MainMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(rig.pumpUntil([&] { return menu->listShown(); }));
}

void openBlackJackTable(ClientRig& rig)
{
    ASSERT_TRUE(rig.logOnForFun());
    auto* table = dynamic_cast<blackjack::BlackJackTable*>(rig.loadModule(blackjack::BlackJackTable::kModuleName));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(rig.pumpUntil([&] { return table->round().phase() == blackjack::Phase::Betting; }));
}

// A layout table as far as its betting opens.
template <typename Table>
void openLayoutTable(ClientRig& rig)
{
    ASSERT_TRUE(rig.logOnForFun());
    auto* table = dynamic_cast<Table*>(rig.loadModule(Table::kModuleName));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(rig.pumpUntil([&] { return table->round().phase() == tabrina::LayoutPhase::Betting; }));
}

const Screen kScreens[] = {
    {"FrameControls", &showFrameControls},
    {"Login", &openLogin},
    {"MainMenu", &openMainMenu},
    {"BlackJack", &openBlackJackTable},
    {"Roulette", &openLayoutTable<roulette::RouletteTable>},
    {"Sicbo", &openLayoutTable<sicbo::SicboTable>},
};

class ScreenKeysTest : public testing::TestWithParam<Screen> {
protected:
    // The keys missed since start-up that no optional entry covers, as "CONFIGURATION.KEY".
    std::vector<std::string> unexpectedMisses() const
    {
        const keystest::OptionalKeys optional(set);
        std::vector<std::string> unexpected;
        for (const zvt::ConfigMissRecorder::Miss& miss : recorder.misses()) {
            if (!optional.covers(miss)) {
                unexpected.push_back(miss.key.empty() ? miss.configuration : miss.configuration + "." + miss.key);
            }
        }
        return unexpected;
    }

    keystest::GeneratedSet set;
    zvt::ConfigMissRecorder recorder{zvt::ConfigManager::store()};
    ClientRig rig;
};

TEST_P(ScreenKeysTest, FindsEveryKeyItReadsInTheGeneratedSet)
{
    GetParam().build(rig);
    rig.frame().present();
    EXPECT_THAT(unexpectedMisses(), IsEmpty())
        << "Keys read from the start of the client up to this screen that the generated set does not write: "
           "correct the spelling on the side that is wrong, have the generator write the key, or, when the "
           "reader's default is meant, add it with its reason to OptionalKeys.";
}

INSTANTIATE_TEST_SUITE_P(Client, ScreenKeysTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// The optional keys must not swallow a misspelling: an optional attribute is forgiven only
// below something the set has, and a required one never.
TEST(OptionalKeysTest, ForgiveOnlyOptionalKeysOfWhatTheSetHas)
{
    const keystest::GeneratedSet set;
    const keystest::OptionalKeys optional(set);
    const struct {
        std::string_view prefix;
        std::string_view key;
        bool covered;
    } cases[] = {
        {"zvt.controls.tooltip", "Component.minimumWidth", true},
        {"zvt.controls.tooltipp", "Component.minimumWidth", false},
        {"zvt.controls.tooltip", "Component.x", false},
        {"Resources/shared/icon.png", "Bitmap.file", true},
        {"Resources/shared/icon.pgn", "Bitmap.file", false},
        {"zvt.controls.tooltip", "Bitmap.file", false},
        {"MainMenu.disable", "Roulette", true},
        {"MainMenu.disable", "Roulette.now", false},
        {"MainMenu", "disable", false},
        {"specializations", "conf.elements", true},
        {"specializations", "conf.elements.file", false},
    };
    for (const auto& c : cases) {
        zvt::ConfigStore empty;
        const zvt::ConfigMissRecorder recorder(empty);
        empty.lookup(c.prefix, c.key);
        ASSERT_EQ(recorder.misses().size(), 1U);
        EXPECT_EQ(optional.covers(*recorder.misses().begin()), c.covered) << c.prefix << "." << c.key;
    }
}

}  // namespace
