#pragma once

namespace datagen {

struct Studio;

// The configuration "main" (connection settings, the lobby music, the game packages), the
// shared layers "Conf.global.*" and the installation's "casino.ini".
class MainData {
public:
    static void make(const Studio& studio);
};

}  // namespace datagen
