/*
 * Draws the bottom strip and the icons of the in-game HUDs and writes the toolkit keys that place
 * them, for a table-game, a machine-game, a tournament and a null HUD. One HudLayout supplies the
 * numbers for both the pictures and the keys, so a label lands in the well painted for it. Icons
 * are stored once and shared by the four HUDs, while the table and machine HUDs each get a strip
 * of their own. Pictures must be stored before the keys that name them, because the key writer
 * accepts only files already written.
 */
#include "screens/HudData.h"

#include "art/Canvas.h"
#include "core/Configuration.h"
#include "core/FileStore.h"
#include "art/IconArt.h"
#include "art/Lettering.h"
#include "art/SharedArt.h"
#include "art/Shapes.h"
#include "sound/SoundBank.h"
#include "Studio.h"
#include "art/Styles.h"

namespace datagen {

namespace {

constexpr int kStripHeight = 44;
// Top of the strip in screen coordinates: 480 - 44 = 436. Layout rectangles use screen
// coordinates, so drawing into the strip's own canvas has to subtract this.
constexpr int kStripY = kScreenHeight - kStripHeight;
constexpr int kIcon = 26;
constexpr int kIconGap = 6;
constexpr std::string_view kDirectory = "Resources/zvt/hud/";

// Where everything of a HUD stands; the strip picture is drawn from the same numbers. The
// table-game HUD places its columns and console itself from the two stat-window edges (their
// configured x stays 0), so the wells here follow that rule: each column as wide as its widest
// label, the console with its scroll bar filling the room between the columns.
struct HudLayout {
    int statLeftX = 6;        // left edge of the balance column
    int statRightX = 500;     // right edge of the round column
    int columnWidth = 112;
    Rect console;             // console and scroll bar, between the two columns
    Rect iconRow;             // back, options, cashier, help
    Rect windowRow;           // minimise, maximise, exit: top right of the screen
    Rect mail;
    Rect realOrFun;

    // The console is derived from the stat edges: it starts at 6 + 112 = 118 and is 500 - 112 -
    // 118 = 270 wide, ending at 388 where the round column begins. The icon row starts 8 pixels
    // right of the round column, at 508, and is 122 wide, ending at 630. Moving a stat edge or the
    // column width therefore moves the wells, the icons and the cuts of the strip picture
    // together.
    HudLayout()
    {
        const int consoleX = statLeftX + columnWidth;
        console = {consoleX, kStripY + 4, statRightX - columnWidth - consoleX, kStripHeight - 8};
        iconRow = {statRightX + 8, kStripY + (kStripHeight - kIcon) / 2, 4 * kIcon + 3 * kIconGap, kIcon};
        // Three 22-pixel buttons with two gaps of 4 make 74 pixels, and a 4-pixel margin at the
        // right edge puts the row at x 562. The step of 26 in windowButton() is this same 22 + 4,
        // so the two must change together.
        windowRow = {kScreenWidth - 4 - 3 * 22 - 2 * 4, 4, 3 * 22 + 2 * 4, 22};
        mail = {windowRow.x - 34, 2, 28, 28};
        realOrFun = {8, 6, 220, 16};
    }
    // Column 0 starts at its left edge, but column 1 is measured back from its right edge: 500 -
    // 112 = 388.
    int columnX(int column) const { return column == 0 ? statLeftX : statRightX - columnWidth; }
    Rect icon(int index) const { return {iconRow.x + index * (kIcon + kIconGap), iconRow.y, kIcon, kIcon}; }
    Rect windowButton(int index) const { return {windowRow.x + index * 26, windowRow.y, 22, 22}; }
    // Where the HUD will put them; written with x 0.
    Rect statName(int column) const { return {columnX(column), kStripY + 3, columnWidth, 14}; }
    Rect statValue(int column) const { return {columnX(column), kStripY + 18, columnWidth, 22}; }
    // The well starts one pixel above the value label and ends one below it (453 to 477 against
    // 454 to 476), so the digits stay inside the painted border.
    Rect valueWell(int column) const { return {columnX(column) + 2, kStripY + 17, columnWidth - 6, 24}; }
};

// Drops only x, which the table-game HUD works out at run time; y, width and height still come
// from the keys.
Rect unplaced(Rect bounds)
{
    return {0, bounds.y, bounds.width, bounds.height};
}

void well(cairo_t* cr, Rect area)
{
    // The half-pixel offset centres the one-pixel outline on whole pixels, which keeps it sharp.
    // The fill below preserves the path so that the stroke can reuse it.
    shapes::roundedRectangle(cr, area.x + 0.5, area.y + 0.5, area.width - 1, area.height - 1, 4);
    shapes::verticalGradient(cr, area.y, area.height, Colour::hex(0x050608), Colour::hex(0x14171D));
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
    for (int column = 0; column < 2; ++column)
        well(cr, layout.valueWell(column).moved(0, -kStripY));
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

// Draws the strip once and cuts it at the console's edges, so gradient and gold edge run on
// without a seam. The widths are 118, 270 and 252, which add up to the 640 of the screen. `name`
// must differ for each strip, since the file store refuses a name written before.
StripPictures storeStrip(FileStore& files, const HudLayout& layout, std::string_view name, bool withConsole)
{
    const Canvas whole = strip(layout, withConsole);
    const int leftWidth = layout.console.x;
    const int rightX = layout.console.right();
    const std::string base = std::string(kDirectory) + std::string(name);
    StripPictures pictures{base + "_left.png", base + "_center.png", base + "_right.png"};
    files.write(pictures.left, whole.cropped({0, 0, leftWidth, kStripHeight}).png(), FileKind::Image);
    files.write(pictures.center, whole.cropped({leftWidth, 0, rightX - leftWidth, kStripHeight}).png(), FileKind::Image);
    files.write(pictures.right, whole.cropped({rightX, 0, kScreenWidth - rightX, kStripHeight}).png(), FileKind::Image);
    return pictures;
}

struct HudIcons {
    ButtonSkin back, options, cashier, help, minimise, maximise, exit;
    FrameArt mail;
};

HudIcons storeIcons(const Studio& studio)
{
    const IconArt icons(studio.lettering);
    const std::string d(kDirectory);
    // The values fill HudIcons by position, so their order must match the order of its members.
    return {icons.roundButton(studio.files, d + "back", Glyph::Back, kIcon),
            icons.roundButton(studio.files, d + "options", Glyph::Options, kIcon),
            icons.roundButton(studio.files, d + "cashier", Glyph::Cashier, kIcon),
            icons.roundButton(studio.files, d + "help", Glyph::Help, kIcon),
            icons.roundButton(studio.files, d + "minimise", Glyph::Minimise, 22),
            icons.roundButton(studio.files, d + "maximise", Glyph::Maximise, 22, Glyph::Restore),
            icons.roundButton(studio.files, d + "exit", Glyph::Exit, 22),
            icons.mail(studio.files, d + "mail", 28)};
}

// Table leaves the columns' x to the HUD, and Null hides everything but the window buttons and the
// mail animation. Machine and Base get the same base controls; they differ only in that the caller
// adds a strip for Machine.
enum class Kind { Table, Machine, Base, Null };

// Writes the controls the four HUDs have in common, below "<prefix>.HUD.". Hidden controls still
// get their full set of keys, with only `showing` turned off.
void baseControls(const Studio& studio, Configuration& zvt, std::string_view prefix, const HudLayout& layout,
                  const HudIcons& icons, Kind kind)
{
    const ToolkitWriter& w = zvt.toolkit();
    const std::string p = std::string(prefix) + ".HUD.";
    const bool shown = kind != Kind::Null;
    const auto button = [&](std::string_view name, Rect bounds, const ButtonSkin& skin, std::string_view tip, bool showing) {
        w.button(p + std::string(name), {.bounds = bounds, .tooltip = std::string(tip), .showing = showing}, skin, studio.sounds.click);
    };
    button("back", layout.icon(0), icons.back, "Back to the lobby", shown);
    button("options", layout.icon(1), icons.options, "Options", shown);
    button("cashier", layout.icon(2), icons.cashier, "Cashier", shown);
    button("help", layout.icon(3), icons.help, "Help", shown);
    // The window buttons ignore `shown`, so even the null HUD lets the player minimise, resize or
    // leave.
    button("min", layout.windowButton(0), icons.minimise, "Minimise", true);
    button("max", layout.windowButton(1), icons.maximise, "Full screen", true);
    button("exit", layout.windowButton(2), icons.exit, "Leave the casino", true);
    // Repeats for ever once started, at 120 between frames, and plays the notify sound at the
    // start. It keeps the default of being invisible while stopped, so it needs no `showing`
    // value.
    w.animation(p + "email", {.bounds = layout.mail, .tooltip = "You have new e-Mail"},
                {.frames = icons.mail, .delayBetweenFrames = 120, .repetitions = -1, .sound = studio.sounds.notify});
    // The table-game HUD places its value columns itself; the others show them where they stand.
    const auto valueBounds = [&](int column) { return kind == Kind::Table ? unplaced(layout.statValue(column)) : layout.statValue(column); };
    // Amber digits in a bold face whose decimal point takes room of its own, so "4974.50" reads as money.
    const TextLook value{.font = {FontFace::Sans, 14, Weight::Bold}, .colour = Colour::hex(0xFFC23A), .alignment = Alignment::RightMiddle};
    w.label(p + "balance", {.component = {.bounds = valueBounds(0), .look = value, .showing = shown}, .paddingX = 8});
    w.label(p + "roundid", {.component = {.bounds = valueBounds(1), .look = value, .showing = shown}, .paddingX = 8});
    w.label(p + "realOrFun", {.component = {.bounds = layout.realOrFun, .look = styles::goldText(11), .showing = shown}});
    zvt.keys().text(p + "toolTipForReal.TEXT", "Your balance in real money");
    zvt.keys().text(p + "toolTipForFun.TEXT", "Your play-money balance: free chips, no real money");
}

// Writes the strip's three pictures and the column captions below "<prefix>.<group>.", a different
// branch from the one baseControls() uses. The picture bounds repeat the cuts made in
// storeStrip(), so each piece is shown at its own size.
void stripControls(Configuration& zvt, std::string_view prefix, std::string_view group, const HudLayout& layout,
                   const StripPictures& pictures, Kind kind)
{
    const ToolkitWriter& w = zvt.toolkit();
    const std::string p = std::string(prefix) + "." + std::string(group) + ".";
    const int centerWidth = layout.console.width;
    w.picture(p + "toolbarLeft", {.bounds = {0, kStripY, layout.console.x, kStripHeight}}, pictures.left);
    w.picture(p + "toolbarCenter", {.bounds = {layout.console.x, kStripY, centerWidth, kStripHeight}}, pictures.center);
    w.picture(p + "toolbarRight", {.bounds = {layout.console.right(), kStripY, kScreenWidth - layout.console.right(), kStripHeight}},
              pictures.right);
    const TextLook name{.font = {FontFace::Sans, 10, Weight::Bold}, .colour = theme::kGold, .alignment = Alignment::LeftTop};
    const auto nameBounds = [&](int column) { return kind == Kind::Table ? unplaced(layout.statName(column)) : layout.statName(column); };
    w.label(p + "balanceName", {.component = {.bounds = nameBounds(0), .text = "BALANCE", .look = name}, .paddingX = 8});
    w.label(p + "roundidName", {.component = {.bounds = nameBounds(1), .text = "ROUND", .look = name}, .paddingX = 8});
}

void tableHud(const Studio& studio, Configuration& zvt, const HudLayout& layout, const HudIcons& icons)
{
    const std::string prefix = "zvt.huds.tableGameHUD";
    baseControls(studio, zvt, prefix, layout, icons, Kind::Table);
    // The strip is stored while the arguments are evaluated, before stripControls() writes the
    // keys that name its files.
    stripControls(zvt, prefix, "TableGameHUD", layout, storeStrip(studio.files, layout, "tablestrip", true), Kind::Table);
    const ToolkitWriter& w = zvt.toolkit();
    KeyWriter& keys = zvt.keys();
    const std::string p = prefix + ".TableGameHUD.";
    // The label gives up the scroll bar's width, so that label and bar side by side fill exactly
    // the 270 pixels of the console well. Both are written with x 0, as the HUD places them
    // itself.
    const Rect console{0, layout.console.y, layout.console.width - studio.art.scrollWidth, layout.console.height};
    w.label(p + "console", {.component = {.bounds = console, .look = styles::plainText(10)}});
    keys.integer(p + "console.TableGameConsole.paddingX", 6);
    keys.integer(p + "console.TableGameConsole.paddingY", 2);
    ScrollbarKeys consoleBar = studio.art.scrollbar({.bounds = {0, console.y, studio.art.scrollWidth, console.height}},
                                                    SharedArt::BarDirection::Vertical);
    consoleBar.unitIncrement = 1;
    w.scrollbar(p + "consoleScrollbar", consoleBar);
    // The two edges from which the HUD places columns and console. They must be the numbers the
    // strip was drawn with, or the text would miss its wells.
    keys.integer(p + "statWindowLeftX", layout.statLeftX);
    keys.integer(p + "statWindowRightX", layout.statRightX);
}

void machineHud(const Studio& studio, Configuration& zvt, const HudLayout& layout, const HudIcons& icons)
{
    const std::string prefix = "zvt.huds.machineGameHUD";
    baseControls(studio, zvt, prefix, layout, icons, Kind::Machine);
    // Without a console the centre piece is plain lacquer, but it is cut at the same places, so
    // the layout serves both HUDs.
    stripControls(zvt, prefix, "MachineGameHUD", layout, storeStrip(studio.files, layout, "machinestrip", false), Kind::Machine);
}

}  // namespace

void HudData::make(const Studio& studio, Configuration& zvt)
{
    const HudLayout layout;
    // Stored once, ahead of the four HUDs: their keys need the files to exist, and storing the
    // icons again for each HUD would be refused as duplicate names.
    const HudIcons icons = storeIcons(studio);
    tableHud(studio, zvt, layout, icons);
    machineHud(studio, zvt, layout, icons);
    baseControls(studio, zvt, "zvt.huds.tournamentHUD", layout, icons, Kind::Base);
    baseControls(studio, zvt, "zvt.huds.nullHUD", layout, icons, Kind::Null);
}

}  // namespace datagen
