#pragma once

namespace zvt {

// Whether the player plays with real money on a remote casino server or with play money on
// the local game server.
enum class PlayMode { ForReal, ForFun };

}  // namespace zvt
