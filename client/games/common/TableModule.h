#pragma once

#include "TableServices.h"
#include "base/ReportSource.h"
#include "net/MMSListener.h"
#include "net/MMSManager.h"
#include "start/GameContainer.h"
#include "start/ParameterSet.h"

#include <memory>
#include <string>
#include <string_view>

namespace tabrina {

// The base of every table module: the game container the table's screen is built on, the
// listener of the client's connection, and the round's services over that connection and the
// HUD. Made, it stands on the root above the menu under the table-game HUD; leaving unloads it.
class TableModule : public GameContainer, public zvt::MMSListener, public TableServices {
public:
    ~TableModule() override;

    // Ends the table's game on the server, then unloads the module.
    void leave() final;

    void send(const mms::MMSOutgoingMessage& message, Answer answer) override;
    bool enoughMoney(std::int32_t amount) override;
    bool setTotalBet(std::int32_t amount) override;
    void setRoundNumber(std::uint32_t round) override;
    void showMessage(std::string_view text) override;
    void enableCashier(bool on) override;
    void unloadTable() override;
    // Reported as coming from the concrete table's source.
    void reportNonfatal(std::string_view text) override;

protected:
    // `source` names the concrete table: zvt::ReportSource("client/games/blackjack/BlackJackTable").
    TableModule(std::string_view name, zvt::MMSManager& manager, zvt::ReportSource source);

private:
    virtual void endGame() = 0;

    zvt::ReportSource source_;
};

// "NAME" of the load, else the table's module name: the configuration the table is built from.
std::string tableName(const ParameterSet& parameters, std::string_view moduleName);

// The registry's factory of a table class with a kModuleName and a constructor
// (name, manager, parameters); no table without the client's connection.
template <typename Table>
std::unique_ptr<GameContainer> createTable(ParameterSet& parameters)
{
    zvt::MMSManager* const manager = zvt::MMSManager::current();
    if (manager == nullptr)
        return nullptr;
    return std::make_unique<Table>(tableName(parameters, Table::kModuleName), *manager, parameters);
}

}  // namespace tabrina
