/*
 * Opens fun play without asking the player for anything. The constructor shows the screen, takes
 * the table HUD and connects; the server's greeting is then answered with a logon request, and the
 * accepted logon with a request for the balance. Each step is started by the message that answers
 * the one before, so nothing waits in between.
 */
#include "ForFunStart.h"

#include "ModuleLoader.h"
#include "ParameterSet.h"

#include "ConfigManager.h"
#include "Frame.h"
#include "HUDManager.h"
#include "Log.h"
#include "MMSManager.h"

#include "MessageTypes.h"

namespace tabrina {

std::unique_ptr<GameContainer> ForFunStart::create(ParameterSet& parameters)
{
    zvt::MMSManager* const manager = zvt::MMSManager::current();
    // No screen is made without the client's connection, which the constructor takes by reference.
    if (manager == nullptr)
        return nullptr;
    return std::make_unique<ForFunStart>(parameters.text("NAME"), *manager);
}

ForFunStart::ForFunStart(std::string_view name, zvt::MMSManager& manager)
    : GameContainer(name, manager.helpAddress()), MMSListener(manager)
{
    if (zvt::Frame* frame = zvt::Frame::current())
        frame->root().pushScreen(*this);
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->select(zvt::HUDKind::TableGame, this);
    // A failed connect is only logged: the screen stays up, and no greeting arrives to carry the
    // sequence on.
    if (!manager.connect(zvt::MMSManager::kForFunMode))
        zvt::Log::reportNonfatal("%s(%d) : The local game server did not start.", "client/shell/ForFunStart",
                                 __LINE__);
}

ForFunStart::~ForFunStart()
{
    if (zvt::HUDManager* huds = zvt::HUDManager::current())
        huds->release(this);
}

void ForFunStart::leave()
{
    if (ModuleLoader* loader = ModuleLoader::current())
        loader->unloadModule(name());
}

void ForFunStart::handleMMSEvent(const mms::MMSIncomingMessage& message)
{
    if (message.getType() == mms::MMS_Hello) {
        manager().send(mms::MMSOutgoingMessage(mms::VEXO_Login, mms::STATUS_REQUEST), zvt::ExpectReply::Yes);
    } else if (message.getType() == mms::VEXO_Login && message.getStatus() == mms::STATUS_ACK) {
        const char* text = nullptr;
        zvt::HUDManager* const huds = zvt::HUDManager::current();
        // The play mode text is optional. Without a HUD or a configured text it is skipped, and
        // the balance is still asked for.
        if (huds != nullptr && zvt::ConfigManager::lookup("zvt", "globals.strings.forFun.text", &text) && text != nullptr)
            huds->setPlayModeText(text);
        requestBalance();
    }
}

void ForFunStart::requestBalance()
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_ACK);
    // The first number picks the balance request; the other four are sent as 0.
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    manager().send(request, zvt::ExpectReply::Yes);
}

}  // namespace tabrina
