/*
 * Connects the server's messages, the game's bets and the player's clicks to four HUDs, of which
 * the one on top of a stack is on screen. Bank and bet changes pass through the balance model, and
 * the resulting text goes to all four HUDs, so switching needs no refresh; console messages go
 * only to the current one. Server messages arrive through a static handler that forwards to the
 * most recently built manager. A shortfall can lead to a dialog and then a top-up request or the
 * cashier page, and topped-up money counts once the bank answers.
 */
#include "hud/HUDManager.h"

#include "base/ConfigManager.h"
#include "base/Log.h"
#include "gui/UnicodeText.h"
#include "hud/LinkOpener.h"
#include "hud/MachineGameHUD.h"
#include "hud/TableGameHUD.h"
#include "net/MMSManager.h"

#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <algorithm>
#include <cstdio>

namespace zvt {

namespace {

constexpr const char* kSource = "zvt/src/HUDManager";
// Indexed by the numeric value of HUDKind, so the two orders must change together.
constexpr std::array<const char*, 4> kPrefixes{"zvt.huds.nullHUD", "zvt.huds.tableGameHUD", "zvt.huds.machineGameHUD",
                                               "zvt.huds.tournamentHUD"};
// Start-up order of the stack, bottom first: the null HUD ends on top.
constexpr std::array<HUDKind, 4> kStartOrder{HUDKind::Tournament, HUDKind::TableGame, HUDKind::MachineGame,
                                             HUDKind::Null};
constexpr std::size_t kBankPartSize = 20;
constexpr std::size_t kWinningsAt = 8;
constexpr std::size_t kDepositAt = 12;
constexpr std::int32_t kOkBox = 0;
constexpr std::int32_t kEmailNotice = 101;
constexpr std::int32_t kLastNotice = 103;
constexpr std::size_t kMaxWideMessage = 2048;
constexpr std::int32_t kCentsPerDollar = 100;
constexpr std::size_t kAmountTextSize = 32;
// The running total-bet line: one owner, one number for whole dollars and one for cents.
const char kTotalBetOwner = 0;
constexpr std::int32_t kWholeDollarsLine = 376;
constexpr std::int32_t kCentsLine = 374;

HUDManager* currentManager = nullptr;

// Reads a big-endian word: bytes 00 00 27 10 give 10000, which is 100.00 in dollars. The caller
// must have checked that the part holds four bytes from this offset on.
std::int32_t wordAt(const mms::Bytes& part, std::size_t at)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(part[at]) << 24 | part[at + 1] << 16 |
                                     part[at + 2] << 8 | part[at + 3]);
}

std::string toolkitText(std::string_view key, std::string_view fallback)
{
    const char* text = nullptr;
    if (ConfigManager::lookup("zvt", key, &text) && text != nullptr)
        return text;
    return std::string(fallback);
}

}  // namespace

HUDManager::HUDManager(MMSManager& connection, RootPane& root, MessageBox messageBox)
    : connection_(connection), root_(root), messageBox_(std::move(messageBox))
{
    // The lambda captures this, so the manager must stay at one address while its HUDs exist.
    const HUD::Commands commands = [this](HUDCommand command) { onCommand(command); };
    for (std::size_t kind = 0; kind < huds_.size(); ++kind) {
        const auto hudKind = static_cast<HUDKind>(kind);
        if (hudKind == HUDKind::TableGame)
            huds_[kind] = std::make_unique<TableGameHUD>(kPrefixes[kind], commands);
        else if (hudKind == HUDKind::MachineGame)
            huds_[kind] = std::make_unique<MachineGameHUD>(kPrefixes[kind], commands);
        else
            huds_[kind] = std::make_unique<HUD>(kPrefixes[kind], commands);
    }
    // These entries have a null owner, which release() ignores, so the stack never empties and
    // currentHUD() stays valid.
    for (const HUDKind kind : kStartOrder)
        stack_.emplace_back(&hud(kind), nullptr);
    currentHUD().activate(root_);
    connection_.addHandler(&HUDManager::handleMessage);
    currentManager = this;
}

HUDManager::~HUDManager()
{
    connection_.removeHandler(&HUDManager::handleMessage);
    // Takes the controls out of the root while the HUDs still exist; the members are destroyed
    // after this body.
    currentHUD().deactivate();
    // A newer manager may have taken over; it then stays in force.
    if (currentManager == this)
        currentManager = nullptr;
}

HUDManager* HUDManager::current()
{
    return currentManager;
}

void HUDManager::select(HUDKind kind, const void* owner)
{
    // Taken before the push, because currentHUD() reads the top of the stack. The reference is to
    // a HUD owned by huds_, so growing the stack does not invalidate it.
    HUD& previous = currentHUD();
    stack_.emplace_back(&hud(kind), owner);
    makeCurrent(previous);
}

void HUDManager::release(const void* owner)
{
    if (owner == nullptr)
        return;
    HUD& previous = currentHUD();
    // The search runs from the top, so an owner that selected twice loses its latest entry first.
    // Removing a buried entry leaves the shown HUD alone.
    const auto found = std::find_if(stack_.rbegin(), stack_.rend(), [&](const auto& entry) { return entry.second == owner; });
    if (found == stack_.rend())
        return;
    // The base() of a reverse iterator lies one element past the one it refers to, hence the step
    // before converting.
    stack_.erase(std::next(found).base());
    makeCurrent(previous);
}

void HUDManager::makeCurrent(HUD& previous)
{
    // Two entries can name the same HUD; its controls then stay in place.
    if (&previous == &currentHUD())
        return;
    previous.deactivate();
    currentHUD().activate(root_);
}

void HUDManager::showMessage(std::string_view text)
{
    showNumberedMessage(nullptr, 0, text);
}

void HUDManager::showNumberedMessage(const void* owner, std::int32_t number, std::string_view text)
{
    // Two limits apply: 3000 ASCII bytes pass the byte limit but are cut to 2048 UTF-16 units.
    std::u16string wide = UnicodeText::toUtf16(text.substr(0, kMaxMessageBytes));
    wide.resize(std::min(wide.size(), kMaxWideMessage));
    currentHUD().showMessage(owner, number, wide);
}

void HUDManager::clearMessages()
{
    for (const auto& hud : huds_)
        hud->clearMessages();
}

void HUDManager::showDisplayMode(platform::DisplayMode mode)
{
    for (const auto& hud : huds_)
        hud->showDisplayMode(mode);
}

void HUDManager::refreshAfterFocus()
{
    if (!connection_.realLogonDone())
        return;
    // With a bet out, the model would normally keep the answer off the display; now it moves the
    // display base by the change in the total.
    balance_.setTracking(false);
    requestBalance();
}

bool HUDManager::enableCashier(bool on)
{
    bool previous = false;
    // The result is the last HUD's state, which stands for all of them as long as they are
    // switched together.
    for (const auto& hud : huds_)
        previous = hud->enableCashier(on);
    return previous;
}

bool HUDManager::setTotalBet(std::int32_t bet, std::int32_t committedBase, ShowTotal show)
{
    const std::int32_t previousBet = balance_.currentBet();
    // On a refusal the current bet is unchanged, and enoughMoney() repeats the test to bring up
    // the dialog.
    if (!balance_.setTotalBet(bet, committedBase)) {
        enoughMoney(bet, true);
        return false;
    }
    // A zero bet is written only when it ends a bet; setting the same non-zero bet again also
    // writes the line.
    if (show == ShowTotal::Yes && (bet != 0 || previousBet != 0))
        showTotalBet(bet);
    showBalance();
    return true;
}

// Bets of 2500 and 2550 cents are written as 25 and 25.50. The two forms carry different numbers,
// so a switch from one to the other starts a new console line instead of replacing the last.
void HUDManager::showTotalBet(std::int32_t bet)
{
    const std::string label = toolkitText("globals.strings.totalbet.text", "Total bet: $");
    if (bet % kCentsPerDollar == 0) {
        showNumberedMessage(&kTotalBetOwner, kWholeDollarsLine, label + std::to_string(bet / kCentsPerDollar));
        return;
    }
    std::array<char, kAmountTextSize> amount{};
    std::snprintf(amount.data(), amount.size(), "%.2f", static_cast<double>(bet) / kCentsPerDollar);
    showNumberedMessage(&kTotalBetOwner, kCentsLine, label + amount.data());
}

bool HUDManager::enoughMoney(std::int32_t amount, bool ask)
{
    if (balance_.enoughMoney(amount))
        return true;
    if (!ask)
        return false;
    if (connection_.playMode() == PlayMode::ForFun) {
        messageBox_(kOkBox, toolkitText("globals.strings.notEnoughMoneyForFun.text",
                                        "You don't have enough money to make that bet.  We will now add some chips "
                                        "to your For Fun balance."));
        topUpForFun(BalanceModel::kForFunTopUp);
    } else {
        const std::int32_t answer = messageBox_(kYesNoBox, toolkitText("globals.strings.notEnoughMoneyForReal.text",
                                           "You don't have enough money to make that bet.  Would you like to visit "
                                           "the cashier now?"));
        if (answer == kYesAnswer)
            openCashier();
    }
    // Also false after a top-up request: the money counts only once the bank answers, so the
    // caller has to place the bet again.
    return false;
}

void HUDManager::openCashier() const
{
    const char* cashier = nullptr;
    if (ConfigManager::lookup("login.urls", "efs.text", &cashier) && cashier != nullptr)
        LinkOpener::open(cashier);
}

void HUDManager::onCommand(HUDCommand command)
{
    switch (command) {
    case HUDCommand::Back:
        // The box appears only when an action is set and refuses; with none set the click does
        // nothing.
        if (backAction_ && !backAction_())
            messageBox_(kOkBox, toolkitText("globals.strings.pleaseFinishGameFirst.text",
                                            "Please finish your game before exiting."));
        break;
    case HUDCommand::Options:
        if (optionsAction_)
            optionsAction_();
        break;
    case HUDCommand::Cashier:
        onCashier();
        break;
    case HUDCommand::Help:
        if (helpAction_)
            helpAction_();
        break;
    case HUDCommand::Email:
        onEmail();
        break;
    }
}

void HUDManager::onCashier()
{
    if (connection_.playMode() == PlayMode::ForFun)
        topUpForFun(BalanceModel::kForFunTopUp);
    else
        openCashier();
}

void HUDManager::onEmail()
{
    messageBox_(kOkBox, emailText_);
    // The notice started the animation on every HUD, so it is stopped on every one, not just the
    // visible one.
    for (const auto& hud : huds_)
        hud->stopEmail();
}

void HUDManager::topUpForFun(std::int32_t target)
{
    // Tested before asking the model, because topUpAmount() can also clear tracking.
    if (connection_.playMode() != PlayMode::ForFun)
        return;
    // From a base of 120000 with a bet of 20000, a target of 500000 asks for 400000. The committed
    // amount does not count here.
    const std::int32_t deposit = balance_.topUpAmount(target);
    if (deposit == 0)
        return;
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_DEPOSIT).writeInt(deposit).writeInt(0).writeInt(0).writeInt(0);
    connection_.send(request, ExpectReply::Yes);
}

void HUDManager::setRoundNumber(std::int32_t round)
{
    for (const auto& hud : huds_)
        hud->setRoundNumber(round);
}

void HUDManager::setPlayModeText(std::string_view text)
{
    for (const auto& hud : huds_)
        hud->setPlayModeText(text, connection_.playMode());
}

void HUDManager::showBalance()
{
    const std::string text = balance_.shownText();
    for (const auto& hud : huds_)
        hud->setBalance(text);
    Log::logMessage("Balance %s\n", text.c_str());
}

void HUDManager::requestBalance()
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_ACK);
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    connection_.send(request, ExpectReply::Yes);
}

// The connection is given a static function, so the object is found through currentManager, which
// may be null.
void HUDManager::handleMessage(const mms::MMSIncomingMessage& message)
{
    if (currentManager != nullptr)
        currentManager->onMessage(message);
}

void HUDManager::onMessage(const mms::MMSIncomingMessage& message)
{
    const std::int32_t type = message.getType();
    // In play for fun the mode text waits for the saved-game answer.
    if (type == mms::VEXO_Login && message.getStatus() == mms::STATUS_ACK &&
        connection_.playMode() == PlayMode::ForReal) {
        setPlayModeText(toolkitText("globals.strings.forReal.text", ""));
    } else if (type == mms::VEXO_Logout) {
        for (const auto& hud : huds_) {
            hud->setBalance("0.00");
            hud->setRoundNumber(0);
            hud->setPlayModeText("", connection_.playMode());
        }
    } else if (type == mms::VEXO_Bank && message.getStatus() != mms::STATUS_NAK) {
        onBank(message);
    } else if (type >= kEmailNotice && type <= kLastNotice) {
        onNotice(message);
    } else if (type == kSavedGameAnswer) {
        onSavedGameAnswer(message);
    }
}

void HUDManager::onBank(const mms::MMSIncomingMessage& message)
{
    // A short packet is logged and leaves the model untouched; the size check also covers the two
    // reads below, which end at byte 16.
    if (message.getPartCount() == 0 || message.parts()[0].size() < kBankPartSize) {
        Log::reportNonfatal(ReportSource(kSource, ReportSource::Gap::Tight), "crazy bank packet");
        return;
    }
    const mms::Bytes& part = message.parts()[0];
    if (balance_.onBank(wordAt(part, kWinningsAt), wordAt(part, kDepositAt)) == Redisplay::Yes)
        showBalance();
}

void HUDManager::onNotice(const mms::MMSIncomingMessage& message)
{
    std::string text;
    if (message.getPartCount() > 0 && !message.parts()[0].empty()) {
        const mms::Bytes& part = message.parts()[0];
        // The text ends at the first zero byte or at the end of the part; an empty result takes
        // the fallback below.
        text.assign(part.begin(), std::find(part.begin(), part.end(), 0));
    }
    if (text.empty())
        text = toolkitText("globals.strings.unknownServerError.text", "Unknown Server Error");
    // An e-mail waits behind the HUD's e-mail control until the player opens it.
    if (message.getType() == kEmailNotice) {
        emailText_ = text;
        const std::string tooltip = toolkitText("globals.strings.email.text", "You have new e-Mail");
        for (const auto& hud : huds_)
            hud->startEmail(tooltip);
        return;
    }
    messageBox_(kOkBox, text);
}

void HUDManager::onSavedGameAnswer(const mms::MMSIncomingMessage& message)
{
    if (connection_.playMode() == PlayMode::ForReal) {
        setPlayModeText(toolkitText("globals.strings.forReal.text", ""));
        // Done before requestBalance(), so that a hold already applies to the answer which that
        // request brings.
        balance_.onSavedGameAnswer(message.getStatus() == mms::STATUS_NAK);
    } else {
        setPlayModeText(toolkitText("globals.strings.forFun.text", ""));
        showBalance();
    }
    requestBalance();
}

}  // namespace zvt
