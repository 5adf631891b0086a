#pragma once

namespace zvt {

class ControlSound;

// What makes the controls' sounds heard. The toolkit's controls only name their sounds; the
// audio side installs a player once the sound manager runs and takes it out before the
// manager goes. With none installed the controls stay silent (tools, tests, a client
// without sound).
class ControlSoundPlayer {
public:
    ControlSoundPlayer() = default;
    ControlSoundPlayer(const ControlSoundPlayer&) = delete;
    ControlSoundPlayer& operator=(const ControlSoundPlayer&) = delete;
    virtual ~ControlSoundPlayer() = default;

    virtual void play(const ControlSound& sound) = 0;
    // The control that owns the sound is going away.
    virtual void forget(const ControlSound& sound) = 0;

    // The player in use, or none.
    static ControlSoundPlayer* installed();
    // Replaces the player in use; none silences the controls.
    static void install(ControlSoundPlayer* player);
};

}  // namespace zvt
