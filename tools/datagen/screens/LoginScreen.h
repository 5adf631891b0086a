#pragma once

namespace datagen {

struct Studio;

// The login screen's configuration "login": the intro panel with the casino link, the link bar,
// the mode selection, the credentials form, the waiting and download panels and their texts.
class LoginScreen {
public:
    static void make(const Studio& studio);
};

}  // namespace datagen
