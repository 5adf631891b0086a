#pragma once

#include "MMSOutgoingMessage.h"

#include <cstdint>
#include <string_view>

namespace tabrina {

// Whether the server answers a request: some requests (blackjack's opening bets) go without one.
enum class Answer { Expected, None };

// What a table's round needs of the client around it: the connection, the HUD's money calls and
// the error log. The table module hands it the real ones; tests a recording double.
class TableServices {
public:
    virtual ~TableServices() = default;

    virtual void send(const mms::MMSOutgoingMessage& message, Answer answer = Answer::Expected) = 0;
    // False (after the HUD's dialog) when the balance does not cover the amount.
    virtual bool enoughMoney(std::int32_t amount) = 0;
    virtual bool setTotalBet(std::int32_t amount) = 0;
    virtual void setRoundNumber(std::uint32_t round) = 0;
    virtual void showMessage(std::string_view text) = 0;
    // The HUD's cashier button, kept away while a result is on its way.
    virtual void enableCashier(bool on) = 0;
    virtual void reportNonfatal(std::string_view text) = 0;
    // The server refused to open the game: the table goes.
    virtual void unloadTable() = 0;
};

}  // namespace tabrina
