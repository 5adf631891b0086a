/*
 * Passes each play to the installed player and tells it on destruction to forget this object,
 * doing nothing when none is installed.
 */
#include "gui/ControlSound.h"

#include "gui/ControlSoundPlayer.h"

namespace zvt {

ControlSound::ControlSound(std::string_view prefix) : prefix_(prefix) {}

ControlSound::~ControlSound()
{
    if (ControlSoundPlayer* player = ControlSoundPlayer::installed()) {
        player->forget(*this);
    }
}

void ControlSound::play() const
{
    if (ControlSoundPlayer* player = ControlSoundPlayer::installed()) {
        player->play(*this);
    }
}

}  // namespace zvt
