/*
 * Generates the pictures that are shared: cards, chips, button skins, panels, scroll bar and
 * progress parts, cursors and the window icon. SharedArt::make runs once through the specialised
 * art classes, which write into the FileStore under a common folder, and gathers what they return
 * in one SharedArt. Small strips and thumb pieces are drawn here directly. The scrollbar method
 * later turns the stored results into the keys of a scroll bar.
 */
#include "art/SharedArt.h"

#include "art/Canvas.h"
#include "core/FileStore.h"
#include "art/Shapes.h"
#include "art/SkinArt.h"
#include "art/Theme.h"

namespace datagen {

namespace {

// Folder prefix of the shared files, put in front by path.
constexpr std::string_view kShared = "Resources/shared";
constexpr Size kTableCard{50, 70};
constexpr Size kMachineCard{96, 134};
// Width of the scroll bar; the arrow buttons, the track and the thumb pieces all use it, so they
// line up.
constexpr int kScrollWidth = 14;
constexpr int kSpinnerSize = 40;
constexpr int kSpinnerFrames = 12;

std::string path(std::string_view leaf)
{
    return std::string(kShared) + "/" + std::string(leaf);
}

// Takes a name relative to the shared folder, extension included, and adds the folder itself.
// Passing the result of path would put the prefix in twice.
std::string storeStrip(FileStore& files, std::string_view name, Size size, Colour top, Colour bottom, Colour edge)
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    shapes::verticalGradient(cr, 0, size.height, top, bottom);
    cairo_fill(cr);
    // Shifted by half a pixel vertically only, so the edge lines fill the top and bottom pixel
    // rows, while the side lines lie on the border and lose their outer half. An edge colour with
    // alpha 0 leaves the gradient as it is.
    cairo_rectangle(cr, 0, 0.5, size.width, size.height - 1);
    cairo_set_line_width(cr, 1.0);
    shapes::setColour(cr, edge);
    cairo_stroke(cr);
    const std::string file = path(name);
    files.write(file, canvas.png(), FileKind::Image);
    return file;
}

// A piece of the scroll thumb: gold, rounded at the end it closes.
std::string storeThumb(FileStore& files, std::string_view name, int length, int roundedEnd)
{
    Canvas canvas(kScrollWidth, length);
    cairo_t* cr = canvas.cr();
    const double r = 4;
    // An end that should look cut off is pushed 4 pixels, one radius, beyond the canvas so that
    // its rounding is clipped away. For length 6, a roundedEnd of -1 gives a shape from 1 to 10,
    // round at the top; 1 gives -4 to 5, round at the bottom. With 0 both ends overshoot and the
    // sides stay straight.
    const double y = roundedEnd < 0 ? 1 : -r;
    const double h = length + r - (roundedEnd != 0 ? 1 : -r);
    shapes::roundedRectangle(cr, 2, roundedEnd == 0 ? -r : y, kScrollWidth - 4, roundedEnd == 0 ? length + 2 * r : h, r);
    // The gradient runs across the thumb, not along it, so the three pieces join without a visible
    // step and the centre can be any length.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, kScrollWidth, 0);
    cairo_pattern_add_color_stop_rgb(pattern, 0, theme::kGoldDark.red(), theme::kGoldDark.green(), theme::kGoldDark.blue());
    cairo_pattern_add_color_stop_rgb(pattern, 0.45, theme::kGoldLight.red(), theme::kGoldLight.green(), theme::kGoldLight.blue());
    cairo_pattern_add_color_stop_rgb(pattern, 1, theme::kGoldDark.red(), theme::kGoldDark.green(), theme::kGoldDark.blue());
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    const std::string file = path(name);
    files.write(file, canvas.png(), FileKind::Image);
    return file;
}

}  // namespace

SharedArt SharedArt::make(FileStore& files, const Lettering& lettering)
{
    SharedArt art;
    const CardArt cards(lettering);
    // The same deck is rendered separately for each size rather than scaled from one set.
    art.tableCards = cards.store(files, path("cards/table"), kTableCard);
    art.machineCards = cards.store(files, path("cards/machine"), kMachineCard);
    art.chips = ChipArt(lettering).store(files, path("chips"));

    const SkinArt skins;
    // The sizes are set first because the skin calls below read them from art. They stay in the
    // result, so picture and recorded size cannot drift apart.
    art.textWideSize = {170, 34};
    art.textSize = {110, 30};
    art.selectSize = {96, 30};
    art.startSize = {190, 44};
    art.actionSize = {84, 32};
    art.textWide = skins.pushButton(files, path("skins/textwide"), SkinTheme::Gold, art.textWideSize);
    art.text = skins.pushButton(files, path("skins/text"), SkinTheme::Gold, art.textSize);
    art.select = skins.selectButton(files, path("skins/select"), SkinTheme::Black, art.selectSize);
    art.start = skins.pushButton(files, path("skins/start"), SkinTheme::Green, art.startSize);
    // The five action buttons share actionSize and differ only in theme.
    art.action = skins.pushButton(files, path("skins/action_green"), SkinTheme::Green, art.actionSize);
    art.actionRed = skins.pushButton(files, path("skins/action_red"), SkinTheme::Red, art.actionSize);
    art.actionBlue = skins.pushButton(files, path("skins/action_blue"), SkinTheme::Blue, art.actionSize);
    art.actionBlack = skins.pushButton(files, path("skins/action_black"), SkinTheme::Black, art.actionSize);
    art.actionGold = skins.pushButton(files, path("skins/action_gold"), SkinTheme::Gold, art.actionSize);

    art.dialog = skins.panel(files, path("panels/dialog"), SkinArt::Panel::Dialog);
    art.glass = skins.panel(files, path("panels/glass"), SkinArt::Panel::Glass);
    art.paper = skins.panel(files, path("panels/paper"), SkinArt::Panel::Paper);
    art.entry = skins.entryField(files, path("panels/entry"));
    // Has to be set before the next line, which draws the rule at this width.
    art.ruleWidth = 300;
    art.rule = skins.rule(files, path("panels/rule"), art.ruleWidth);

    const IconArt icons(lettering);
    art.scrollWidth = kScrollWidth;
    art.scrollUp = icons.arrowButton(files, path("controls/scroll_up"), Glyph::ArrowUp, kScrollWidth);
    art.scrollDown = icons.arrowButton(files, path("controls/scroll_down"), Glyph::ArrowDown, kScrollWidth);
    art.scrollTrack = storeStrip(files, "controls/scroll_track.png", {kScrollWidth, kScrollWidth}, Colour::hex(0x0B0D11),
                                 Colour::hex(0x1C2029), Colour::hex(0x0B0D11));
    // Begin and end are 6 long to hold the rounded corner and its margin of one pixel; the centre
    // has neither and needs only 4.
    art.thumbBegin = storeThumb(files, "controls/thumb_begin.png", 6, -1);
    art.thumbCenter = storeThumb(files, "controls/thumb_center.png", 4, 0);
    art.thumbEnd = storeThumb(files, "controls/thumb_end.png", 6, 1);
    // Both progress strips measure 8 x 16 and pass a fully transparent edge, so neighbouring
    // strips show no dividing line.
    art.progressFree = storeStrip(files, "controls/progress_free.png", {8, 16}, Colour::hex(0x0B0D11), Colour::hex(0x232833),
                                  Colour::hex(0x0B0D11, 0));
    art.progressFilled = storeStrip(files, "controls/progress_filled.png", {8, 16}, theme::kGoldLight, theme::kGoldDark,
                                    theme::kGoldDark.withAlpha(0));
    art.spinner = icons.spinner(files, path("controls/wait"), kSpinnerSize, kSpinnerFrames);
    art.arrowCursor = icons.cursor(files, path("cursors/arrow"), CursorShape::Arrow);
    art.waitCursor = icons.cursor(files, path("cursors/wait"), CursorShape::Wait);
    art.handCursor = icons.cursor(files, path("cursors/hand"), CursorShape::Hand);
    art.windowIcon = icons.windowIcon(files, path("icon"), 32);
    // With one colour for top, bottom and edge, the strip becomes a plain block of kInk.
    art.whiteSpot = storeStrip(files, "controls/whitespot.png", {2, 16}, theme::kInk, theme::kInk, theme::kInk);
    return art;
}

ScrollbarKeys SharedArt::scrollbar(ComponentKeys component, BarDirection direction) const
{
    const bool vertical = direction == BarDirection::Vertical;
    // Designated initialisers must follow the order in which ScrollbarKeys declares its fields, so
    // a new entry has to go in at the matching place. The component is moved in, while the
    // pictures are copied, which lets one SharedArt serve several scroll bars.
    return {.component = std::move(component),
            .up = vertical ? scrollDown : scrollUp,
            .down = vertical ? scrollUp : scrollDown,
            .buttonSize = {scrollWidth, scrollWidth},
            .freeSpace = scrollTrack,
            .thumbBegin = thumbBegin,
            .thumbCenter = thumbCenter,
            .thumbEnd = thumbEnd};
}

}  // namespace datagen
