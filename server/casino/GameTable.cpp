/*
 * Maps a message code or a game number to a game's entry, whose function pointer builds the
 * module. The table is built once, on the first call of slots(), and is constant afterwards, so
 * the pointers that both lookups hand out stay valid while the session runs. An entry's index
 * equals its number: byNumber relies on that, while forCode searches the ranges.
 */
#include "GameTable.h"

#include "BaccaratMMSServer.h"
#include "BacGameResources.h"
#include "BJGameResources.h"
#include "BJMMSServer.h"
#include "BRGameResources.h"
#include "BRMMSServer.h"
#include "CPGameResources.h"
#include "CrapsGameResources.h"
#include "CrapsMMSServer.h"
#include "FreeRideMMSServer.h"
#include "FRGameResources.h"
#include "PaiGowMMSServer.h"
#include "PGPGameResources.h"
#include "RDGameResources.h"
#include "RedDogMMSServer.h"
#include "RGameResources.h"
#include "RivovadMMSServer.h"
#include "RouletteMMSServer.h"
#include "SBGameResources.h"
#include "SicBoMMSServer.h"
#include "SlotGameResources.h"
#include "SlotMMSServer.h"
#include "VPGameResources.h"
#include "VPMMSServer.h"

namespace kelvary {

const std::array<std::optional<GameType>, GameTable::SLOTS>& GameTable::slots()
{
    // The empty slot stands for number 8 and keeps the later games at their own index. The ranges
    // do not overlap, so the order of the entries does not affect forCode.
    static const std::array<std::optional<GameType>, SLOTS> table = {
        GameType{0, "Illegal", 0, 99, nullptr},
        GameType{1, "BlackJack", 200, 299, &createGame<BJMMSServer, BJGameResources>},
        GameType{2, "Bingo", 100, 199, nullptr},
        GameType{3, "VideoPoker", 700, 799, &createGame<VPMMSServer, VPGameResources>},
        GameType{4, "Caribbean Poker", 400, 499, &createGame<RivovadMMSServer, CPGameResources>},
        GameType{5, "Lottery", 900, 999, nullptr},
        GameType{6, "Roulette", 500, 599, &createGame<RouletteMMSServer, RGameResources>},
        GameType{7, "Slot Machine", 1000, 1099, &createGame<SlotMMSServer, SlotGameResources>},
        std::nullopt,
        GameType{9, "Baccarat", 1100, 1199, &createGame<BaccaratMMSServer, BacGameResources>},
        GameType{10, "PaiGow", 1200, 1299, &createGame<PaiGowMMSServer, PGPGameResources>},
        GameType{11, "Red Dog", 1300, 1399, &createGame<RedDogMMSServer, RDGameResources>},
        GameType{12, "Craps", 300, 399, &createGame<CrapsMMSServer, CrapsGameResources>},
        GameType{13, "Battle Royal", 1400, 1499, &createGame<BRMMSServer, BRGameResources>},
        GameType{14, "FreeRide", 600, 699, &createGame<FreeRideMMSServer, FRGameResources>},
        GameType{15, "Sic Bo", 1500, 1599, &createGame<SicBoMMSServer, SBGameResources>},
    };
    return table;
}

const GameType* GameTable::forCode(std::int32_t code)
{
    // Code 750 gives VideoPoker; 850 and 1600 lie in no range and give nullptr.
    for (const auto& slot : slots()) {
        if (slot && slot->covers(code))
            return &*slot;
    }
    return nullptr;
}

const GameType* GameTable::byNumber(std::int32_t number)
{
    // The sign is tested before the cast, which would turn -1 into a huge index, and the bound
    // before the slot is read.
    if (number < 0 || static_cast<std::size_t>(number) >= SLOTS || !slots()[static_cast<std::size_t>(number)])
        return nullptr;
    return &*slots()[static_cast<std::size_t>(number)];
}

}  // namespace kelvary
