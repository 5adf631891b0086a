/*
 * Fills the configuration "ZVT" with keys for fonts, icon, pointers, texts, control styles,
 * tooltip and message box. ToolkitData::make creates one Configuration and passes it by reference
 * through every step, so they all add to the same object. Key names are built from string
 * prefixes, while art, sounds and font files come from the Studio. OptionsDialog and HudData add
 * their parts to that object too, before the single store at the end.
 */
#include "screens/ToolkitData.h"

#include "core/Configuration.h"
#include "art/FontFiles.h"
#include "screens/HudData.h"
#include "screens/OptionsDialog.h"
#include "art/SharedArt.h"
#include "art/SkinArt.h"
#include "sound/SoundBank.h"
#include "Studio.h"
#include "art/Styles.h"

namespace datagen {

namespace {

using Kind = PrintfFormat::Kind;

constexpr Size kMessageBoxSize{380, 180};

void fonts(const Studio& studio, Configuration& zvt)
{
    // The slot number serves both as the index into the Studio's files and as the number in the
    // key, so slot 0 becomes zvt.fonts(0).ttf.FILE.
    for (std::size_t slot = 0; slot < FontSet::kSlots; ++slot) {
        zvt.keys().file("zvt.fonts(" + std::to_string(slot) + ").ttf.FILE", studio.fonts.files[slot], FileKind::Font);
    }
    zvt.toolkit().font("zvt.defaultfont", {FontFace::Sans, 13});
}

void frame(const Studio& studio, Configuration& zvt)
{
    KeyWriter& keys = zvt.keys();
    keys.file("zvt.icon.file", studio.art.windowIcon, FileKind::Image);
    // The pairs hold references, so no CursorArt is copied. Each entry yields a file key and a
    // hotspot key under its own name, for example zvt.cursors.wait.file and
    // zvt.cursors.wait.hotspot.
    const std::pair<std::string_view, const CursorArt&> cursors[] = {
        {"arrow", studio.art.arrowCursor}, {"wait", studio.art.waitCursor}, {"hotspot", studio.art.handCursor}};
    for (const auto& [name, cursor] : cursors) {
        const std::string prefix = "zvt.cursors." + std::string(name);
        keys.file(prefix + ".file", cursor.file, FileKind::Image);
        keys.pair(prefix + ".hotspot", cursor.hotspot.x, cursor.hotspot.y);
    }
    keys.number("zvt.globals.DealCardSpeed", 760.0);
}

void texts(Configuration& zvt)
{
    KeyWriter& keys = zvt.keys();
    // Prefix for the global strings. Its trailing dot matters, since names are appended directly;
    // the last two texts of this function belong under zvt.strings and spell out their path.
    const std::string g = "zvt.globals.strings.";
    keys.text(g + "verifyQuit.text", "Are you sure you want to quit?");
    keys.text(g + "forReal.text", "PLAYING FOR REAL");
    keys.text(g + "forFun.text", "PLAYING FOR FUN");
    keys.text(g + "totalbet.text", "Total bet: $");
    keys.text(g + "email.text", "You have new e-Mail");
    keys.text(g + "pleaseFinishGameFirst.text", "Please finish your game before exiting.");
    keys.text(g + "notEnoughMoneyForFun.text",
              "You don't have enough money to make that bet.  We will now add some chips to your For Fun balance.");
    keys.text(g + "notEnoughMoneyForReal.text",
              "You don't have enough money to make that bet.  Would you like to visit the cashier now?");
    keys.text(g + "unknownServerError.text", "Unknown Server Error");
    keys.text(g + "connectFailed.text", "The casino could not be reached. Please check your connection and try again.");
    keys.text(g + "serverTimeout.text", "The casino is not answering. Retry, or cancel to stop waiting?");
    keys.text(g + "NextGame.text", "______________________ Lobby \n");
    keys.text(g + "dealerwins.text", "Dealer Wins");
    keys.text(g + "playerwins.text", "Player Wins");
    // The list of kinds has to match the placeholders in the text: one %u, one Kind::Integer.
    keys.format(g + "roundID.text", "Round #%u\n", {Kind::Integer});
    keys.integer(g + "numTimesBeforePopUp", 2);
    // The same sentence goes under two keys, with and without the .TEXT ending, so a change of
    // wording has to be made in both.
    keys.text(g + "maxBetReached", "Sorry, you've reached the maximum bet.");
    keys.text(g + "maxBetReached.TEXT", "Sorry, you've reached the maximum bet.");
    keys.text("zvt.strings.youmusthave.text", "You must have administrator privileges to upgrade this software.");
    keys.text("zvt.strings.cannotopenmanifest.text", "Upgrade/game download has failed. Cannot open manifest.txt");
}

// Sets only the look and leaves the other fields of ComponentKeys at their defaults, so a style
// carries no bounds or caption of its own.
ComponentKeys styleKeys(TextLook look)
{
    return {.look = look};
}

void buttonStyles(const Studio& studio, Configuration& zvt)
{
    const ToolkitWriter& w = zvt.toolkit();
    const SkinColours gold = SkinArt::colours(SkinTheme::Gold);
    const SkinColours black = SkinArt::colours(SkinTheme::Black);
    w.button("zvt.controls.buttons.textwide", styleKeys(styles::buttonText(gold.text, gold.textShadow, 15)), studio.art.textWide,
             studio.sounds.click);
    w.button("zvt.controls.buttons.text", styleKeys(styles::buttonText(gold.text, gold.textShadow, 14)), studio.art.text,
             studio.sounds.click);
    w.button("zvt.controls.buttons.select", styleKeys(styles::buttonText(black.text, black.textShadow, 13)), studio.art.select,
             studio.sounds.softClick);
    w.bitmap("zvt.controls.Line", studio.art.rule);
    w.bitmap("ZVT.CONTROLS.WHITESPOT", studio.art.whiteSpot);
    w.noBitmap("ZVT.CONTROLS.InvisibleLine.Line");
    // Only the width has a value; position and height stay 0 because this is a style, not a
    // scrollbar placed on a screen.
    w.scrollbar("zvt.controls.scrollbar",
                studio.art.scrollbar({.bounds = {0, 0, studio.art.scrollWidth, 0}}, SharedArt::BarDirection::Vertical));
}

void tooltip(const Studio& studio, Configuration& zvt)
{
    zvt.toolkit().label("zvt.controls.tooltip",
                        {.component = {.look = TextLook{.font = {FontFace::Sans, 12},
                                                        .colour = theme::kInk,
                                                        .alignment = Alignment::LeftTop},
                                       .showing = false},
                         .border = studio.art.paper,
                         .paddingX = 3,
                         .paddingY = 2});
}

void messageBox(const Studio& studio, Configuration& zvt)
{
    const ToolkitWriter& w = zvt.toolkit();
    const std::string p = "zvt.controls.MessageBox";
    // Centres the box on the screen. This rectangle is in screen coordinates, while the message
    // and buttons below are measured from the box's own top left corner.
    const Rect box{(kScreenWidth - kMessageBoxSize.width) / 2, (kScreenHeight - kMessageBoxSize.height) / 2,
                   kMessageBoxSize.width, kMessageBoxSize.height};
    w.container(p, {.bounds = box}, studio.art.dialog);
    zvt.keys().integer(p + ".MessageBox.ButtonSpacingX", 12);
    zvt.keys().integer(p + ".MessageBox.ButtonSpacingY", 16);
    // With h as the text button's height, the message runs from y 18 to 146 - h and the buttons
    // from 164 - h to 164. That leaves 18 between them and 16 below the buttons.
    w.label(p + ".MessageBox.Message",
            {.component = {.bounds = {20, 18, box.width - 40, box.height - 36 - studio.art.textSize.height - 16},
                           .look = styles::plainText(14, Alignment::CenterMiddle)}});
    const SkinColours gold = SkinArt::colours(SkinTheme::Gold);
    const std::pair<std::string_view, std::string_view> buttons[] = {{"ok", "OK"},       {"cancel", "Cancel"},
                                                                      {"abort", "Abort"},  {"retry", "Retry"},
                                                                      {"ignore", "Ignore"}, {"yes", "Yes"},
                                                                      {"no", "No"}};
    // All seven buttons share one rectangle at x 0; only name and caption differ. Their y is
    // counted up from the bottom edge, so it follows the box height.
    for (const auto& [name, caption] : buttons) {
        w.button(p + ".MessageBox.Buttons." + std::string(name),
                 {.bounds = {0, box.height - 16 - studio.art.textSize.height, studio.art.textSize.width, studio.art.textSize.height},
                  .text = std::string(caption),
                  .look = styles::buttonText(gold.text, gold.textShadow)},
                 studio.art.text, studio.sounds.click);
    }
}

}  // namespace

void ToolkitData::make(const Studio& studio)
{
    Configuration zvt = Configuration::module("ZVT", studio.registry, studio.files);
    fonts(studio, zvt);
    frame(studio, zvt);
    texts(zvt);
    buttonStyles(studio, zvt);
    tooltip(studio, zvt);
    messageBox(studio, zvt);
    OptionsDialog::make(studio, zvt);
    HudData::make(studio, zvt);
    zvt.store(studio.files);
}

}  // namespace datagen
