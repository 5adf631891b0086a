/*
 * Writes three configurations in turn: the global one with language and casino name, the
 * installation's, and "main" with connection settings, music and game packages. Each is built,
 * filled and stored within one function, so none depends on keys of another. The package keys come
 * from MainMenuScreen, which draws their pictures as well.
 */
#include "screens/MainData.h"

#include "core/Configuration.h"
#include "screens/MainMenuScreen.h"
#include "sound/SoundBank.h"
#include "Studio.h"

namespace datagen {

namespace {

// One minute, used alike for connecting and for the server's answer.
constexpr int kTimeoutMilliseconds = 60000;
constexpr int kRemotePort = 5432;

void global(const Studio& studio)
{
    Configuration shared = Configuration::global("CASINO", studio.registry, studio.files);
    shared.keys().value("CASINO.language", "en");
    shared.keys().text("CASINO.NAME", "Tabrina Casino");
    shared.store(studio.files);
}

// Play for fun only (casino id 0), without the update check.
void installation(const Studio& studio)
{
    Configuration ini = Configuration::installation("CASINO", studio.registry, studio.files);
    ini.keys().integer("CASINO.ID", 0);
    ini.keys().flag("CASINO.update", false);
    ini.store(studio.files);
}

}  // namespace

void MainData::make(const Studio& studio)
{
    global(studio);
    installation(studio);
    Configuration main = Configuration::module("main", studio.registry, studio.files);
    KeyWriter& keys = main.keys();
    keys.integer("MAIN.MMS.ConnectTIMEOUT", kTimeoutMilliseconds);
    keys.integer("MAIN.MMS.SERVERTIMEOUT", kTimeoutMilliseconds);
    keys.text("MAIN.MMS.Help.URL.TEXT", "https://help.tabrina.invalid/");
    keys.text("main.mms.disconnected.text", "You have been disconnected from the server.  The game must now restart.");
    keys.value("MAIN.MMS.REAL.host", "127.0.0.1");
    keys.integer("MAIN.MMS.REAL.port", kRemotePort);
    keys.flag("MAIN.MMS.REAL.SSL", true);
    main.toolkit().music("Main.SoundManager.defaultMusic", studio.sounds.lobbyMusic);
    // Adds its keys to this configuration without storing it, so the call must come before the
    // store below.
    MainMenuScreen::packages(studio, main);
    main.store(studio.files);
}

}  // namespace datagen
