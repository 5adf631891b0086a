#pragma once

#include "AbstractMMSServer.h"
#include "GameResources.h"
#include "ModuleContext.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kelvary {

using ModuleFactory = std::unique_ptr<AbstractMMSServer> (*)(const ModuleContext&);

// One game of the casino: its number, its name and the range of its game-specific codes, the
// first of which starts it; `create` is empty for a game without a module.
struct GameType {
    std::int16_t number;
    std::string_view name;
    std::int32_t firstCode;
    std::int32_t lastCode;
    ModuleFactory create;

    bool covers(std::int32_t code) const { return firstCode <= code && code <= lastCode; }
};

// Makes one game's module: fills the text table with the game's texts, then the message side,
// which makes its own rules side.
template <class Server, class Resources>
std::unique_ptr<AbstractMMSServer> createGame(const ModuleContext& context)
{
    Resources().init(GameResources::LANGUAGE);
    return std::make_unique<Server>(context);
}

// The fixed table of games, by game number.
class GameTable {
public:
    static constexpr std::size_t SLOTS = 16;
    static constexpr std::int16_t ILLEGAL = 0;

    // The first game whose range holds the code; none when no range does.
    static const GameType* forCode(std::int32_t code);
    // The game of that number, if the slot is filled.
    static const GameType* byNumber(std::int32_t number);
    static const std::array<std::optional<GameType>, SLOTS>& slots();
};

}  // namespace kelvary
