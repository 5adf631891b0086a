#pragma once

#include "CasinoAccount.h"
#include "ServerSender.h"

#include <cstdint>

namespace kelvary {

// What a game module is made with: where it sends, the money it plays with, its game number.
struct ModuleContext {
    ServerSender& sender;
    CasinoAccount& account;
    std::int16_t gameNumber;
};

}  // namespace kelvary
