/*
 * Writes the on-screen controls of four HUDs into the configuration it is given, and stores the
 * pictures they use. One HudLayout supplies the coordinates for both the drawn strip and the
 * controls on top of it, so the two stay in line. The icons are stored once and shared by the four
 * HUDs, which have their base controls in common. The table and machine HUDs add a toolbar strip
 * cut into three pictures, and the table HUD also gets a console with a scrollbar.
 */
#include "HudData.h"

#include "Canvas.h"
#include "Configuration.h"
#include "FileStore.h"
#include "IconArt.h"
#include "Lettering.h"
#include "SharedArt.h"
#include "Shapes.h"
#include "SoundBank.h"
#include "Studio.h"
#include "Styles.h"

namespace datagen {

namespace {

// Leaves (44 - 26) / 2 = 9 pixels above and below an icon.
constexpr int kStripHeight = 44;
// Control bounds are in screen coordinates, but the strip's canvas starts at 0, so the drawing
// code subtracts this.
constexpr int kStripY = kScreenHeight - kStripHeight;
constexpr int kIcon = 26;
constexpr int kIconGap = 6;
constexpr std::string_view kDirectory = "Resources/zvt/hud/";

// Where everything of a HUD stands; the strip picture is drawn from the same numbers.
struct HudLayout {
    int statLeftX = 6;        // left edge of the balance column
    int statRightX = 500;     // right edge of the round column
    int columnWidth = 112;
    Rect console;             // between the two columns
    Rect iconRow;             // back, options, cashier, help
    Rect windowRow;           // minimise, maximise, exit: top right of the screen
    Rect mail;
    Rect realOrFun;

    HudLayout()
    {
        // With these numbers the console starts at 6 + 112 + 4 = 122 and is 500 - 112 - 6 - 112 -
        // 8 = 262 wide. It ends at 384, again 4 pixels short of the round column at 388.
        console = {statLeftX + columnWidth + 4, kStripY + 4, statRightX - columnWidth - statLeftX - columnWidth - 8, kStripHeight - 8};
        iconRow = {statRightX + 8, kStripY + (kStripHeight - kIcon) / 2, 4 * kIcon + 3 * kIconGap, kIcon};
        // Three 22-pixel buttons with 4 between them, 74 in all, ending 4 short of the screen's
        // right edge. windowButton() repeats these sizes as its step of 26, so change them
        // together.
        windowRow = {kScreenWidth - 4 - 3 * 22 - 2 * 4, 4, 3 * 22 + 2 * 4, 22};
        // Reads windowRow, so it has to come after it; a width of 28, starting 34 to the left,
        // leaves a gap of 6.
        mail = {windowRow.x - 34, 2, 28, 28};
        realOrFun = {8, 6, 220, 16};
    }
    // Index 0 to 3, without a check: x is 508, 540, 572 and 604.
    Rect icon(int index) const { return {iconRow.x + index * (kIcon + kIconGap), iconRow.y, kIcon, kIcon}; }
    Rect windowButton(int index) const { return {windowRow.x + index * 26, windowRow.y, 22, 22}; }
    // Column 0 is the balance and any other value the round; their text starts at x 12 and 394.
    // The name takes rows 4 to 16 of the strip, the value below it rows 18 to 39.
    Rect statName(int column) const { return {column == 0 ? statLeftX + 6 : statRightX - columnWidth + 6, kStripY + 4, columnWidth - 12, 13}; }
    Rect statValue(int column) const { return {column == 0 ? statLeftX + 6 : statRightX - columnWidth + 6, kStripY + 18, columnWidth - 12, 22}; }
};

void well(cairo_t* cr, Rect area)
{
    // The half-pixel offset puts the 1-pixel outline on whole pixels; on whole coordinates cairo
    // would blur it over two.
    shapes::roundedRectangle(cr, area.x + 0.5, area.y + 0.5, area.width - 1, area.height - 1, 4);
    shapes::verticalGradient(cr, area.y, area.height, Colour::hex(0x050608), Colour::hex(0x14171D));
    // Keeps the path, so that the stroke below follows the same outline.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, theme::kGoldDark);
    cairo_stroke(cr);
}

// The strip under the table: black lacquer with a gold edge and wells for the numbers and the console.
Canvas strip(const HudLayout& layout, bool withConsole)
{
    Canvas canvas(kScreenWidth, kStripHeight);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kScreenWidth, kStripHeight);
    shapes::verticalGradient(cr, 0, kStripHeight, Colour::hex(0x2C313B), Colour::hex(0x0B0D11));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, kScreenWidth, 2);
    shapes::verticalGradient(cr, 0, 2, theme::kGoldLight, theme::kGoldDark);
    cairo_fill(cr);
    for (int column = 0; column < 2; ++column) {
        // From screen to strip coordinates, with a margin of 4 at the sides and 1 above and below:
        // the balance value at x 12, row 18 gets a well at x 8, row 17, 108 by 24.
        const Rect value = layout.statValue(column).moved(-4, -kStripY - 1);
        well(cr, {value.x, value.y, value.width + 8, value.height + 2});
    }
    if (withConsole) {
        well(cr, layout.console.moved(0, -kStripY));
    }
    return canvas;
}

struct StripPictures {
    std::string left;
    std::string center;
    std::string right;
};

StripPictures storeStrip(FileStore& files, const HudLayout& layout, std::string_view name, bool withConsole)
{
    const Canvas whole = strip(layout, withConsole);
    // The cuts run along the console's edges, 122 and 384, so the three pieces meet without gap or
    // overlap, and stripControls() places them by the same numbers.
    const int leftWidth = layout.console.x;
    const int rightX = layout.console.right();
    const std::string base = std::string(kDirectory) + std::string(name);
    StripPictures pictures{base + "_left.png", base + "_center.png", base + "_right.png"};
    files.write(pictures.left, whole.cropped({0, 0, leftWidth, kStripHeight}).png(), FileKind::Image);
    files.write(pictures.center, whole.cropped({leftWidth, 0, rightX - leftWidth, kStripHeight}).png(), FileKind::Image);
    files.write(pictures.right, whole.cropped({rightX, 0, kScreenWidth - rightX, kStripHeight}).png(), FileKind::Image);
    return pictures;
}

// Filled by position in storeIcons(), so the order of the members must match the order of the
// calls there.
struct HudIcons {
    ButtonSkin back, options, cashier, help, minimise, maximise, exit;
    FrameArt mail;
};

HudIcons storeIcons(const Studio& studio)
{
    const IconArt icons(studio.lettering);
    const std::string d(kDirectory);
    return {icons.roundButton(studio.files, d + "back", Glyph::Back, kIcon),
            icons.roundButton(studio.files, d + "options", Glyph::Options, kIcon),
            icons.roundButton(studio.files, d + "cashier", Glyph::Cashier, kIcon),
            icons.roundButton(studio.files, d + "help", Glyph::Help, kIcon),
            icons.roundButton(studio.files, d + "minimise", Glyph::Minimise, 22),
            icons.roundButton(studio.files, d + "maximise", Glyph::Maximise, 22, Glyph::Restore),
            icons.roundButton(studio.files, d + "exit", Glyph::Exit, 22),
            icons.mail(studio.files, d + "mail", 28)};
}

enum class Kind { Table, Machine, Base, Null };

void baseControls(const Studio& studio, Configuration& zvt, std::string_view prefix, const HudLayout& layout,
                  const HudIcons& icons, Kind kind)
{
    const ToolkitWriter& w = zvt.toolkit();
    const std::string p = std::string(prefix) + ".HUD.";
    // Null is the only kind that changes anything here: it hides the four navigation buttons and
    // the labels, while the window buttons stay shown.
    const bool shown = kind != Kind::Null;
    const auto button = [&](std::string_view name, Rect bounds, const ButtonSkin& skin, std::string_view tip, bool showing) {
        w.button(p + std::string(name), {.bounds = bounds, .tooltip = std::string(tip), .showing = showing}, skin, studio.sounds.click);
    };
    button("back", layout.icon(0), icons.back, "Back to the lobby", shown);
    button("options", layout.icon(1), icons.options, "Options", shown);
    button("cashier", layout.icon(2), icons.cashier, "Cashier", shown);
    button("help", layout.icon(3), icons.help, "Help", shown);
    button("min", layout.windowButton(0), icons.minimise, "Minimise", true);
    button("max", layout.windowButton(1), icons.maximise, "Full screen", true);
    button("exit", layout.windowButton(2), icons.exit, "Leave the casino", true);
    // No showing value is passed, so the mail picture keeps the default in all four HUDs, whatever
    // the kind.
    w.animation(p + "email", {.bounds = layout.mail, .tooltip = "You have new e-Mail"},
                {.frames = icons.mail, .delayBetweenFrames = 120, .repetitions = -1, .sound = studio.sounds.notify});
    w.label(p + "balance", {.component = {.bounds = layout.statValue(0), .look = styles::ledText(15), .showing = shown}});
    w.label(p + "roundid", {.component = {.bounds = layout.statValue(1), .look = styles::ledText(15), .showing = shown}});
    w.label(p + "realOrFun", {.component = {.bounds = layout.realOrFun, .look = styles::goldText(11), .showing = shown}});
    zvt.keys().text(p + "toolTipForReal.TEXT", "Your balance in real money");
    zvt.keys().text(p + "toolTipForFun.TEXT", "Your play-money balance: free chips, no real money");
}

// Adds the strip under a key group of its own, apart from the HUD group that baseControls() fills.
// The numbers that belong under BALANCE and ROUND are the labels written there.
void stripControls(Configuration& zvt, std::string_view prefix, std::string_view group, const HudLayout& layout,
                   const StripPictures& pictures)
{
    const ToolkitWriter& w = zvt.toolkit();
    const std::string p = std::string(prefix) + "." + std::string(group) + ".";
    const int centerWidth = layout.console.width;
    w.picture(p + "toolbarLeft", {.bounds = {0, kStripY, layout.console.x, kStripHeight}}, pictures.left);
    w.picture(p + "toolbarCenter", {.bounds = {layout.console.x, kStripY, centerWidth, kStripHeight}}, pictures.center);
    w.picture(p + "toolbarRight", {.bounds = {layout.console.right(), kStripY, kScreenWidth - layout.console.right(), kStripHeight}},
              pictures.right);
    const TextLook name{.font = {FontFace::Sans, 10, Weight::Bold}, .colour = theme::kGold, .alignment = Alignment::LeftTop};
    w.label(p + "balanceName", {.component = {.bounds = layout.statName(0), .text = "BALANCE", .look = name}});
    w.label(p + "roundidName", {.component = {.bounds = layout.statName(1), .text = "ROUND", .look = name}});
}

void tableHud(const Studio& studio, Configuration& zvt, const HudLayout& layout, const HudIcons& icons)
{
    const std::string prefix = "zvt.huds.tableGameHUD";
    baseControls(studio, zvt, prefix, layout, icons, Kind::Table);
    // storeStrip() runs first, as an argument, so the pictures are stored before the controls that
    // name them are written.
    stripControls(zvt, prefix, "TableGameHUD", layout, storeStrip(studio.files, layout, "tablestrip", true));
    const ToolkitWriter& w = zvt.toolkit();
    KeyWriter& keys = zvt.keys();
    const std::string p = prefix + ".TableGameHUD.";
    // The scrollbar's width is taken off the console text, and the bar starts at console.right(),
    // so the two together fill the drawn well.
    const Rect console{layout.console.x, layout.console.y, layout.console.width - studio.art.scrollWidth, layout.console.height};
    w.label(p + "console", {.component = {.bounds = console, .look = styles::plainText(11)}});
    keys.integer(p + "console.TableGameConsole.paddingX", 4);
    keys.integer(p + "console.TableGameConsole.paddingY", 2);
    w.scrollbar(p + "consoleScrollbar",
                {.component = {.bounds = {console.right(), console.y, studio.art.scrollWidth, console.height}},
                 .up = studio.art.scrollUp,
                 .down = studio.art.scrollDown,
                 .buttonSize = {studio.art.scrollWidth, studio.art.scrollWidth},
                 .freeSpace = studio.art.scrollTrack,
                 .thumbBegin = studio.art.thumbBegin,
                 .thumbCenter = studio.art.thumbCenter,
                 .thumbEnd = studio.art.thumbEnd});
    // Publishes the column edges, 6 and 500, as keys, so that they follow the layout.
    keys.integer(p + "statWindowLeftX", layout.statLeftX);
    keys.integer(p + "statWindowRightX", layout.statRightX);
}

void machineHud(const Studio& studio, Configuration& zvt, const HudLayout& layout, const HudIcons& icons)
{
    const std::string prefix = "zvt.huds.machineGameHUD";
    baseControls(studio, zvt, prefix, layout, icons, Kind::Machine);
    // Drawn without the console well, but still cut at the console's edges.
    stripControls(zvt, prefix, "MachineGameHUD", layout, storeStrip(studio.files, layout, "machinestrip", false));
}

}  // namespace

void HudData::make(const Studio& studio, Configuration& zvt)
{
    const HudLayout layout;
    const HudIcons icons = storeIcons(studio);
    tableHud(studio, zvt, layout, icons);
    machineHud(studio, zvt, layout, icons);
    // These two get the base controls alone, with no strip pictures or column names.
    baseControls(studio, zvt, "zvt.huds.tournamentHUD", layout, icons, Kind::Base);
    baseControls(studio, zvt, "zvt.huds.nullHUD", layout, icons, Kind::Null);
}

}  // namespace datagen
