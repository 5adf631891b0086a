// The client with the blackjack table as its first screen, for the display test: it starts the
// local server, logs on for fun, loads the table, stacks the shoe the test asks for before each
// round and, every 200 ms, writes what the table shows (phase, HUD balance, labels, where the
// controls are) to a state file; a request file makes it save the screen under the name asked.
// While the cards are being dealt it measures the main thread's work per 40 ms frame.
#include "BJMessages.h"
#include "BlackJackTable.h"

#include "start/ClientApplication.h"
#include "start/GameContainer.h"
#include "start/ModuleLoader.h"
#include "start/ModuleRegistry.h"
#include "start/ParameterSet.h"

#include "gui/Frame.h"
#include "hud/HUDManager.h"
#include "net/MMSListener.h"
#include "net/MMSManager.h"
#include "MessageTypes.h"
#include "gui/RootPane.h"
#include "base/TimerService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using blackjack::BlackJackTable;
using blackjack::HandPlace;
using blackjack::Phase;
using blackjack::PlayerAction;

// Tells the watch timer apart from the timers that onTimer() leaves to the base class.
constexpr std::int32_t kWatchTimer = 4096;
constexpr std::int32_t kWatchInterval = 40;
// Counted in watches: 5 of 40 ms make the 200 ms between two state files.
constexpr std::int32_t kStateEvery = 5;

// Processor time of the calling thread only, so time spent asleep or in other threads is not
// counted. For example, 2 s and 500000000 ns give 2500.
double threadCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// The steady clock is not moved by changes to the system time. Its starting point has no meaning,
// so only differences between two readings are used.
double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Shoes are split at semicolons and card codes at commas: "9,8;21,20" gives the shoes {9, 8} and
// {21, 20}. A null text gives no shoes and an empty stretch between semicolons gives an empty one,
// while a code that is not a number makes std::stoi throw.
std::vector<std::vector<std::uint8_t>> shoesFrom(const char* text)
{
    std::vector<std::vector<std::uint8_t>> shoes;
    std::istringstream all(text == nullptr ? "" : text);
    for (std::string shoe; std::getline(all, shoe, ';');) {
        std::vector<std::uint8_t> cards;
        std::istringstream codes(shoe);
        for (std::string code; std::getline(codes, code, ',');)
            cards.push_back(static_cast<std::uint8_t>(std::stoi(code)));
        shoes.push_back(cards);
    }
    return shoes;
}

// Registered under the name "login", it does the logon by itself. Server messages carry it from
// the greeting to a loaded table, and from then on the watch timer drives the shoes, measurements,
// screenshots and state files.
class TableStart : public tabrina::GameContainer, public zvt::MMSListener {
public:
    // Matches the creator signature the module registry takes. The message manager is dereferenced
    // at once, so it must already exist.
    static std::unique_ptr<tabrina::GameContainer> create(tabrina::ParameterSet& parameters)
    {
        return std::make_unique<TableStart>(parameters.text("NAME"), *zvt::MMSManager::current());
    }

    // Without BJ_CONTROL_DIR the files go to the working directory, and without BJ_SHOES no shoe
    // is ever stacked.
    TableStart(std::string_view name, zvt::MMSManager& manager)
        : GameContainer(name, manager.helpAddress()),
          MMSListener(manager),
          directory_(std::getenv("BJ_CONTROL_DIR") == nullptr ? "." : std::getenv("BJ_CONTROL_DIR")),
          shoes_(shoesFrom(std::getenv("BJ_SHOES")))
    {
        zvt::Frame::current()->root().pushScreen(*this);
        zvt::HUDManager::current()->select(zvt::HUDKind::TableGame, this);
        // Connecting comes last, so that the screen and the HUD are in place before the first
        // server message has to be handled.
        manager.connect(zvt::MMSManager::kForFunMode);
    }

    ~TableStart() override
    {
        // The timer service and the HUD were both given this object, so they must let go of it
        // before it is gone.
        zvt::TimerService::instance().killTimers(*this);
        zvt::HUDManager::current()->release(this);
    }

    bool mayLeave() override { return true; }
    void leave() override {}

    // Each answer triggers the next step: the greeting brings the login request, and an accepted
    // login brings the balance query, the table and the timer. If the login is refused the timer
    // is never set, so no state file appears.
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override
    {
        if (message.getType() == mms::MMS_Hello) {
            manager().send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
        } else if (message.getType() == mms::VEXO_Login && message.getStatus() == mms::STATUS_ACK) {
            mms::MMSOutgoingMessage balance(mms::VEXO_Bank, mms::STATUS_ACK);
            balance.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
            manager().send(balance, zvt::ExpectReply::Yes);
            tabrina::ParameterSet parameters;
            tabrina::ModuleLoader::current()->loadModule(BlackJackTable::kModuleName, parameters);
            zvt::TimerService::instance().setTimer(*this, kWatchTimer, kWatchInterval, 1, zvt::TimerService::kEndless, 0, 0);
        }
    }

    void onTimer(std::int32_t id, std::int32_t tick, std::int32_t lastTick, std::int32_t repetition,
                 std::int32_t lastRepetition) override
    {
        if (id != kWatchTimer) {
            GameContainer::onTimer(id, tick, lastTick, repetition, lastRepetition);
            return;
        }
        // Looked up again at each watch and not kept, so a table that has been unloaded is not
        // touched. Watches without a table do not count towards the next state file.
        auto* table = dynamic_cast<BlackJackTable*>(tabrina::ModuleLoader::current()->find(BlackJackTable::kModuleName));
        if (table == nullptr)
            return;
        const Phase phase = table->round().phase();
        // Must run before measure(), which overwrites lastPhase_. The other way round, the two
        // phases would always be equal here and no shoe would be sent.
        stackTheShoe(phase);
        measure(phase);
        takeRequestedShot();
        if (++watches_ % kStateEvery == 0)
            writeState(*table);
    }

private:
    void stackTheShoe(Phase phase)
    {
        // Fires on the change into betting, not on each watch during it, so one round uses up one
        // shoe. When the list is used up, nothing more is sent.
        if (phase == Phase::Betting && lastPhase_ != Phase::Betting && nextShoe_ < shoes_.size())
            manager().send(*blackjack::BJMessages::stackDeck(shoes_[nextShoe_++]), zvt::ExpectReply::No);
    }

    // The main thread's work between two 40 ms watches is the work of one presented frame.
    void measure(Phase phase)
    {
        const double cpu = threadCpuMs();
        const double wall = wallMs();
        // Both ends of the interval must lie in the dealing phase, so the watch that first sees it
        // adds no sample: Betting, Dealing, Dealing, Dealing gives two.
        if (phase == Phase::Dealing && lastPhase_ == Phase::Dealing) {
            frameCpu_.push_back(cpu - lastCpu_);
            frameWall_.push_back(wall - lastWall_);
        }
        // Updated in every phase, so the next difference covers just the time since the previous
        // watch.
        lastCpu_ = cpu;
        lastWall_ = wall;
        lastPhase_ = phase;
    }

    void takeRequestedShot()
    {
        const std::filesystem::path request = directory_ / "request";
        if (!std::filesystem::exists(request))
            return;
        // Reading stops at the first white space, so a name cannot contain blanks; "win" is saved
        // as win.png in the control directory. The request is removed before the picture is taken,
        // so that it is served once, and an empty one is removed without a picture.
        std::string name;
        std::ifstream(request) >> name;
        std::filesystem::remove(request);
        if (!name.empty())
            zvt::Frame::current()->saveScreenshot((directory_ / (name + ".png")).string());
    }

    // Gives the point a test can click, in screen coordinates: a 100 by 30 component whose corner
    // is at 40,20 gives "90,35" if nothing is scaled. A missing or hidden component gives "none".
    static std::string centre(const zvt::Component* component)
    {
        if (component == nullptr || !component->isShowing())
            return "none";
        const zvt::Point at = component->toScreen({component->getWidth() / 2, component->getHeight() / 2});
        return std::to_string(at.x) + "," + std::to_string(at.y);
    }

    void writeState(const BlackJackTable& table) const
    {
        const blackjack::TableScreen& screen = table.screen();
        std::ostringstream state;
        state << "phase=" << static_cast<int>(table.round().phase()) << "\n";
        state << "balance=" << zvt::HUDManager::current()->balance().shownText() << "\n";
        const std::optional<HandPlace> turn = table.round().turn();
        // Box and slot are written as two digits, so "01" is box 0, slot 1; the keys in the loop
        // below use the same form.
        state << "turn=" << (turn ? std::to_string(turn->box) + std::to_string(turn->slot) : "none") << "\n";
        for (std::int32_t box = 0; box < 3; ++box) {
            for (std::int32_t slot = 0; slot < 3; ++slot) {
                const std::string bs = std::to_string(box) + std::to_string(slot);
                state << "result" << bs << "=" << screen.resultText({box, slot}) << "\n";
                state << "points" << bs << "=" << screen.pointsText({box, slot}) << "\n";
                state << "stake" << bs << "=" << screen.stakeText({box, slot}) << "\n";
            }
            state << "bet" << box << "=" << centre(&screen.betSpot(box)) << "\n";
        }
        state << "dealer=" << screen.dealerPointsText() << "\n";
        state << "deal=" << centre(&screen.dealButton()) << "\n";
        state << "continue=" << centre(&screen.continueArea()) << "\n";
        state << "arrows=" << centre(&screen.arrowsButton()) << "\n";
        for (std::int32_t coin = 0; coin < screen.chipCount(); ++coin)
            state << "coin" << coin << "=" << centre(&screen.chipCoin(coin)) << "\n";
        // These lookups return pointers, so a button that does not exist at the moment comes out
        // as "none" through centre().
        state << "insure=" << centre(screen.insuranceButton(blackjack::InsuranceChoice::Insure)) << "\n";
        state << "pass=" << centre(screen.insuranceButton(blackjack::InsuranceChoice::Pass)) << "\n";
        state << "hit=" << centre(screen.actionButton(PlayerAction::Hit)) << "\n";
        state << "stand=" << centre(screen.actionButton(PlayerAction::Stand)) << "\n";
        state << "double=" << centre(screen.actionButton(PlayerAction::Double)) << "\n";
        state << "split=" << centre(screen.actionButton(PlayerAction::Split)) << "\n";
        state << "dealFrames=" << frameCpu_.size() << "\n";
        // Without samples the mean would divide by zero and max_element would have nothing to
        // point to. measure() adds to both lists together, so one check covers both.
        if (!frameCpu_.empty()) {
            double sum = 0.0;
            for (const double ms : frameCpu_)
                sum += ms;
            state << "frameCpuMeanMs=" << sum / static_cast<double>(frameCpu_.size()) << "\n";
            state << "frameCpuMaxMs=" << *std::max_element(frameCpu_.begin(), frameCpu_.end()) << "\n";
            state << "frameWallMaxMs=" << *std::max_element(frameWall_.begin(), frameWall_.end()) << "\n";
        }
        // The text is written under another name and then renamed over the old file, so a reader
        // finds either the previous state or the new one, never half of one. The temporary stream
        // is closed at the end of its statement, before the rename.
        const std::filesystem::path partial = directory_ / "state.partial";
        std::ofstream(partial) << state.str();
        std::filesystem::rename(partial, directory_ / "state");
    }

    std::filesystem::path directory_;
    std::vector<std::vector<std::uint8_t>> shoes_;
    std::size_t nextShoe_ = 0;
    // Starts as a phase other than betting, so the first time the table opens for bets counts as a
    // change and gets the first shoe.
    Phase lastPhase_ = Phase::Starting;
    double lastCpu_ = 0.0;
    double lastWall_ = 0.0;
    // Never cleared between rounds, so the mean and the maximum cover all the dealing since the
    // start.
    std::vector<double> frameCpu_;
    std::vector<double> frameWall_;
    std::int64_t watches_ = 0;
};

// The table is registered under the same constant that loadModule() and find() use, so the three
// must stay in step.
void registerModules(tabrina::ModuleRegistry& registry)
{
    registry.add("login", &TableStart::create);
    registry.add(BlackJackTable::kModuleName, &tabrina::createTable<BlackJackTable>);
}

}  // namespace

int main()
{
    tabrina::ClientApplication application(&registerModules);
    return application.run();
}
