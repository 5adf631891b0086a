#include "gui/ControlSoundPlayer.h"

namespace zvt {

namespace {

// User-interface thread only, like the controls that use it.
ControlSoundPlayer* g_player = nullptr;

}  // namespace

ControlSoundPlayer* ControlSoundPlayer::installed() { return g_player; }

void ControlSoundPlayer::install(ControlSoundPlayer* player) { g_player = player; }

}  // namespace zvt
