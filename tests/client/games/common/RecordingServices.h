#pragma once

#include "TableServices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace table_test {

// The HUD and the error log as a table's round sees them, recording every call; the tables'
// own doubles add how they record what is sent.
class RecordingHud : public tabrina::TableServices {
public:
    bool enoughMoney(std::int32_t amount) override
    {
        asked.push_back(amount);
        return money;
    }
    bool setTotalBet(std::int32_t amount) override
    {
        totals.push_back(amount);
        return money;
    }
    void setRoundNumber(std::uint32_t number) override { round = number; }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void enableCashier(bool on) override { cashier.push_back(on); }
    void reportNonfatal(std::string_view text) override { errors.emplace_back(text); }
    void unloadTable() override { unloaded = true; }

    std::vector<std::int32_t> asked;
    std::vector<std::int32_t> totals;
    std::vector<std::string> messages;
    std::vector<bool> cashier;
    std::vector<std::string> errors;
    std::optional<std::uint32_t> round;
    bool money = true;
    bool unloaded = false;
};

}  // namespace table_test
