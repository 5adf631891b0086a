/*
 * Ties a table's screen to the client's connection, its HUD and the module loader. The constructor
 * puts the screen on the root and takes the table-game HUD, and the destructor gives the HUD back.
 * In between, the service calls pass a round's requests on to whichever HUD or loader is current,
 * and do without when there is none.
 */
#include "TableModule.h"

#include "base/Log.h"
#include "gui/Frame.h"
#include "gui/RootPane.h"
#include "hud/HUDManager.h"
#include "net/ExpectReply.h"
#include "start/ModuleLoader.h"

namespace tabrina {

TableModule::TableModule(std::string_view name, zvt::MMSManager& manager, zvt::ReportSource source)
    : GameContainer(name, manager.helpAddress()), MMSListener(manager), source_(source)
{
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->root().pushScreen(*this);
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->select(zvt::HUDKind::TableGame, this);
}

TableModule::~TableModule()
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current()) {
        // The bet is cleared while this table still holds the HUD, before release() gives it up.
        huds->setTotalBet(0, 0);
        huds->release(this);
    }
}

void TableModule::leave()
{
    // endGame() comes first, as the concrete table must still be loaded to tell the server.
    endGame();
    unloadTable();
}

void TableModule::send(const mms::MMSOutgoingMessage& message, Answer answer)
{
    manager().send(message, answer == Answer::Expected ? zvt::ExpectReply::Yes : zvt::ExpectReply::No);
}

bool TableModule::enoughMoney(std::int32_t amount)
{
    zvt::HUDManager* const huds = zvt::HUDManager::current();
    // Without a HUD there is no balance to check against, so the amount counts as covered.
    return huds == nullptr || huds->enoughMoney(amount, true);
}

bool TableModule::setTotalBet(std::int32_t amount)
{
    zvt::HUDManager* const huds = zvt::HUDManager::current();
    return huds == nullptr || huds->setTotalBet(amount, 0);
}

void TableModule::setRoundNumber(std::uint32_t round)
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->setRoundNumber(static_cast<std::int32_t>(round));
}

void TableModule::showMessage(std::string_view text)
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->showMessage(text);
}

void TableModule::enableCashier(bool on)
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->enableCashier(on);
}

void TableModule::unloadTable()
{
    if (ModuleLoader* loader = ModuleLoader::current())
        loader->unloadModule(name());
}

void TableModule::reportNonfatal(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character, and
    // percent signs in the text stay plain text.
    zvt::Log::reportNonfatal(source_, "%.*s", static_cast<int>(text.size()), text.data());
}

std::string tableName(const ParameterSet& parameters, std::string_view moduleName)
{
    std::string name = parameters.text("NAME");
    return name.empty() ? std::string(moduleName) : name;
}

}  // namespace tabrina
