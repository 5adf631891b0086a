#pragma once

#include "QueueEntry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zvt {
class Sound;
}

namespace blackjack {

// The table's effects and the announcer's totals; a sound the data does not have stays silent.
class TableSounds {
public:
    static constexpr std::size_t kEffects = 14;
    static constexpr std::int32_t kHighestTotal = 21;

    explicit TableSounds(const std::string& prefix);
    ~TableSounds();
    TableSounds(const TableSounds&) = delete;
    TableSounds& operator=(const TableSounds&) = delete;

    void play(TableSound sound);
    void announce(std::int32_t total);

private:
    std::array<std::unique_ptr<zvt::Sound>, kEffects> effects_;
    std::array<std::unique_ptr<zvt::Sound>, kHighestTotal> totals_;
};

}  // namespace blackjack
