/*
 * Decides which HUD is on screen and keeps the labels of all of them in step with the balance
 * model and the server. Modules push a HUD with select and drop it with release; makeCurrent then
 * swaps the controls if the top has changed. Server messages arrive through a static handler,
 * which passes them to the current manager for sorting by type. Bets are checked against the
 * model, and a shortfall leads to a dialog and then a top-up request or the cashier.
 */
#include "HUDManager.h"

#include "ConfigManager.h"
#include "LinkOpener.h"
#include "Log.h"
#include "MMSManager.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <algorithm>

namespace zvt {

namespace {

constexpr const char* kSource = "zvt/src/HUDManager";
// Indexed by the numeric value of HUDKind, so the order must match that enum.
constexpr std::array<const char*, 4> kPrefixes{"zvt.huds.nullHUD", "zvt.huds.tableGameHUD", "zvt.huds.machineGameHUD",
                                               "zvt.huds.tournamentHUD"};
// Start-up order of the stack, bottom first: the null HUD ends on top.
constexpr std::array<HUDKind, 4> kStartOrder{HUDKind::Tournament, HUDKind::TableGame, HUDKind::MachineGame,
                                             HUDKind::Null};
constexpr std::size_t kBankPartSize = 20;
// Byte offsets into the first part of a bank message. The later word ends at byte 16, within the
// minimum size checked in onBank.
constexpr std::size_t kWinningsAt = 8;
constexpr std::size_t kDepositAt = 12;
constexpr std::int32_t kOkBox = 0;
constexpr std::int32_t kEmailNotice = 101;
constexpr std::int32_t kLastNotice = 103;

// The message handler is a static function with no object, so it finds its manager here.
HUDManager* currentManager = nullptr;

// Reads a big-endian word: 00 00 01 F4 in hex gives 500. The top byte is made unsigned before its
// shift because it can reach the sign bit. The caller checks that four bytes are there.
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
    // The HUDs must exist before the stack is filled, as the stack holds plain pointers to them.
    for (std::size_t kind = 0; kind < huds_.size(); ++kind)
        huds_[kind] = std::make_unique<HUD>(kPrefixes[kind]);
    // These four entries have no owner, and release ignores a null owner, so they stay for good.
    // The stack is therefore never empty and currentHUD has a top to return.
    for (const HUDKind kind : kStartOrder)
        stack_.emplace_back(&hud(kind), nullptr);
    currentHUD().activate(root_);
    connection_.addHandler(&HUDManager::handleMessage);
    currentManager = this;
}

HUDManager::~HUDManager()
{
    connection_.removeHandler(&HUDManager::handleMessage);
    currentHUD().deactivate();
    // A manager created later may have taken this place, and it must keep it.
    if (currentManager == this)
        currentManager = nullptr;
}

HUDManager* HUDManager::current()
{
    return currentManager;
}

void HUDManager::select(HUDKind kind, const void* owner)
{
    // Taken before the push, because afterwards currentHUD names the new top. Each call adds an
    // entry, so an owner that selects twice must release twice.
    HUD& previous = currentHUD();
    stack_.emplace_back(&hud(kind), owner);
    makeCurrent(previous);
}

void HUDManager::release(const void* owner)
{
    if (owner == nullptr)
        return;
    HUD& previous = currentHUD();
    // Searches from the top, so the owner's newest entry goes first. That entry may lie below the
    // top, in which case the screen does not change.
    const auto found = std::find_if(stack_.rbegin(), stack_.rend(), [&](const auto& entry) { return entry.second == owner; });
    if (found == stack_.rend())
        return;
    // The base of a reverse iterator lies one element further on, so stepping once more before
    // converting lands on the found entry itself.
    stack_.erase(std::next(found).base());
    makeCurrent(previous);
}

void HUDManager::makeCurrent(HUD& previous)
{
    // Compares HUDs, not stack entries: two modules using the same kind cause no removal and
    // re-adding of controls.
    if (&previous == &currentHUD())
        return;
    previous.deactivate();
    currentHUD().activate(root_);
}

bool HUDManager::setTotalBet(std::int32_t bet, std::int32_t committedBase)
{
    // On refusal enoughMoney is called for its dialog; its result is unused and the shown balance
    // is left alone.
    if (!balance_.setTotalBet(bet, committedBase)) {
        enoughMoney(bet, true);
        return false;
    }
    showBalance();
    return true;
}

// Still returns false after a top-up, because the deposit has only been requested by then. With
// `ask` false it is a silent test.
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
        const char* cashier = nullptr;
        // The cashier opens only after a Yes and when the configuration holds its address.
        if (answer == kYesAnswer && ConfigManager::lookup("login.urls", "efs.text", &cashier) && cashier != nullptr)
            LinkOpener::open(cashier);
    }
    return false;
}

void HUDManager::topUpForFun(std::int32_t target)
{
    if (connection_.playMode() != PlayMode::ForFun)
        return;
    // The model works out the missing amount; zero means there is nothing to request.
    const std::int32_t deposit = balance_.topUpAmount(target);
    if (deposit == 0)
        return;
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_DEPOSIT).writeInt(deposit).writeInt(0).writeInt(0).writeInt(0);
    connection_.send(request, ExpectReply::Yes);
}

void HUDManager::setRoundNumber(std::int32_t round)
{
    // Hidden HUDs are updated as well, so whichever one comes to the top already shows the right
    // text.
    for (const auto& hud : huds_)
        hud->setRoundNumber(round);
}

void HUDManager::setPlayModeText(std::string_view text)
{
    for (const auto& hud : huds_)
        hud->setPlayModeText(text);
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

void HUDManager::handleMessage(const mms::MMSIncomingMessage& message)
{
    if (currentManager != nullptr)
        currentManager->onMessage(message);
}

void HUDManager::onMessage(const mms::MMSIncomingMessage& message)
{
    const std::int32_t type = message.getType();
    // A For Fun log-on changes nothing here; its mode text is set when the saved-game answer
    // arrives.
    if (type == mms::VEXO_Login && message.getStatus() == mms::STATUS_ACK &&
        connection_.playMode() == PlayMode::ForReal) {
        setPlayModeText(toolkitText("globals.strings.forReal.text", ""));
    } else if (type == mms::VEXO_Logout) {
        for (const auto& hud : huds_) {
            hud->setBalance("0.00");
            hud->setRoundNumber(0);
            hud->setPlayModeText("");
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
    // wordAt does no checking of its own, so a missing or short part has to stop here.
    if (message.getPartCount() == 0 || message.parts()[0].size() < kBankPartSize) {
        Log::reportNonfatal("%s(%d): crazy bank packet", kSource, __LINE__);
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
        // The text ends at the first zero byte, or at the end of the part if there is none. A
        // leading zero byte leaves it empty and brings in the fallback below.
        text.assign(part.begin(), std::find(part.begin(), part.end(), 0));
    }
    if (text.empty())
        text = toolkitText("globals.strings.unknownServerError.text", "Unknown Server Error");
    // An e-mail notice waits for the HUD's e-mail control; the others are shown at once.
    if (message.getType() != kEmailNotice)
        messageBox_(kOkBox, text);
}

void HUDManager::onSavedGameAnswer(const mms::MMSIncomingMessage& message)
{
    if (connection_.playMode() == PlayMode::ForReal) {
        setPlayModeText(toolkitText("globals.strings.forReal.text", ""));
        // The model learns whether the status was NAK before the balance request below goes out.
        balance_.onSavedGameAnswer(message.getStatus() == mms::STATUS_NAK);
    } else {
        setPlayModeText(toolkitText("globals.strings.forFun.text", ""));
        showBalance();
    }
    requestBalance();
}

}  // namespace zvt
