/*
 * Writes the configuration keys and pictures that the layout tables have in common, with every key
 * under the table's name. The table-wide entry point wraps the studio, configuration and table
 * description in one writer and computes one control row. It hands both to helpers that emit the
 * Gamebar, its chips and buttons, the sliding bars, placed chips, win stack, captions, numbering
 * and sounds. A second entry point writes the keys of a single bet spot and is called once per
 * spot. Both follow the layer plan in the header, and both depend on the table's placed-chip
 * diameter, so pictures and places must come from the same table description.
 */
#include "screens/LayoutTableData.h"

#include "Studio.h"
#include "art/ChipArt.h"
#include "art/Shapes.h"
#include "art/SharedArt.h"
#include "art/SkinArt.h"
#include "art/Styles.h"
#include "core/Configuration.h"
#include "core/DataSetError.h"
#include "core/FileStore.h"
#include "sound/SoundBank.h"

#include <array>

namespace datagen {

namespace {

// Values in cents, and the order matters: a chip's index here picks its button id, its denoms
// entry, its place in the chip bar and its placed-chip name. Each value needs a look in ChipArt
// and a chip in the shared art, and should be a whole number of dollars because chipLabel drops
// the rest.
constexpr std::array<int, 5> kOffered{100, 500, 2500, 10000, 50000};
constexpr int kChipGap = 6;
constexpr int kBarPadding = 8;
constexpr Size kActionButton{104, 40};
constexpr Size kContinueButton{240, 40};
constexpr int kEdge = 16;
// A placed chip's stack climbs straight up the screen, one chip edge at a time.
constexpr Point kPlacedChipStep{0, 3};

// Ids the table tells its components apart by; the spots' own come first.
constexpr int kFirstSpotId = 2001;
constexpr int kGamebarId = 3000;
// The offered chips take consecutive ids from here, 3101 to 3105 for five chips. A tenth
// denomination would reach 3110, the id of the action button.
constexpr int kFirstChipId = 3101;
constexpr int kActionId = 3110;
constexpr int kLastBetId = 3111;
constexpr int kMarkerId = 3120;
// Layers inside the Gamebar.
constexpr int kChipButtonLayer = 10;
// Both buttons lie above the chip buttons' layer, and each has a layer of its own.
constexpr int kActionLayer = 20;
constexpr int kLastBetLayer = 21;

// The control row: the last-bet button at the left, the chips in the middle, the action at the
// right; each bar stands around what it holds, a little larger.
struct ControlRow {
    int top;
    Size chip;  // a chip of the chip bar

    Rect chips() const
    {
        // The gaps stand only between chips, one fewer than the chips. With chips 40 wide, five of
        // them take 5 * 40 + 4 * 6 = 224 pixels, centred on the screen.
        const int count = static_cast<int>(kOffered.size());
        const int width = count * chip.width + (count - 1) * kChipGap;
        return {(kScreenWidth - width) / 2, top, width, chip.height};
    }
    // Centres a button in the row's height: with the default top of 388 this is 388 + (48 - 40) /
    // 2 = 392. All three buttons of the row share this y.
    int buttonsY() const { return top + (LayoutTableData::kControlHeight - kActionButton.height) / 2; }
    Rect action() const
    {
        return {kScreenWidth - kEdge - kActionButton.width, buttonsY(), kActionButton.width, kActionButton.height};
    }
    Rect lastBet() const { return {kEdge, buttonsY(), kActionButton.width, kActionButton.height}; }
    // Centred like the chips and in the same row, so its bar covers the chip bar's place. It can
    // do so because kContinueLayer is above kGamebarLayer.
    Rect continueButton() const
    {
        return {(kScreenWidth - kContinueButton.width) / 2, buttonsY(), kContinueButton.width, kContinueButton.height};
    }
    // Adds 8 pixels at the left and right but only 2 above and below. An action button at y 392
    // and 40 high gets a bar from 390 to 434, which stays inside the 48-pixel row starting at 388.
    static Rect barAround(Rect held)
    {
        return {held.x - kBarPadding, held.y - 2, held.width + 2 * kBarPadding, held.height + 4};
    }
};

// What every helper needs, held by reference only, so a Writer must not outlive the call that
// built it. The accessors are const yet still write: they pass on the configuration's own writers.
struct Writer {
    const Studio& studio;
    Configuration& config;
    const LayoutTable& table;

    const ToolkitWriter& w() const { return config.toolkit(); }
    KeyWriter& keys() const { return config.keys(); }
    // Puts the table's name in front, so "Gamebar" becomes "Roulette.Gamebar" and two tables never
    // share a key.
    std::string key(std::string_view name) const { return std::string(table.name) + "." + std::string(name); }
    // Saves the canvas as a PNG in the table's directory and returns the name under which the keys
    // refer to it.
    std::string store(std::string_view name, const Canvas& canvas) const
    {
        return studio.files.writePicture(table.directory, name, canvas.png());
    }
};

std::string_view actionCaption(TableAction action) { return action == TableAction::Spin ? "SPIN" : "SHAKE"; }

// Whole dollars by integer division: 2500 gives "$25", but 250 would give "$2".
std::string chipLabel(int cents) { return "$" + std::to_string(cents / 100); }

// Returns a reference into ChipArt's own list rather than a copy. A denomination without a look
// stops the generation with an error, so no chip picture can be left out silently.
const ChipLook& lookOf(int cents)
{
    for (const ChipLook& look : ChipArt::looks()) {
        if (look.cents == cents) {
            return look;
        }
    }
    throw DataSetError("no chip look of " + std::to_string(cents) + " cents");
}

// A rounded rectangle in at most the seven corners the Gamebar reads: a hexagon with pointed ends.
std::vector<Point> buttonOutline(Size size)
{
    // The slanted ends take a quarter of the height on each side. A 104 by 40 button has a cut of
    // 10 and the corners (10,0), (94,0), (104,20), (94,40), (10,40) and (0,20), clockwise from the
    // top left.
    const int cut = size.height / 4;
    return {{cut, 0},           {size.width - cut, 0}, {size.width, size.height / 2}, {size.width - cut, size.height},
            {cut, size.height}, {0, size.height / 2}};
}

// Writes the hit polygon of a button relative to the button's own corner. The size passed in must
// be the one its skin was drawn with, or clicks and picture no longer match.
void outline(const Writer& out, std::string_view button, Size size)
{
    const std::string p = out.key(std::string(button) + ".Component.polygonRegionpoint.");
    const std::vector<Point> points = buttonOutline(size);
    out.keys().integer(p + "numpoint", static_cast<long>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Corners are numbered from 1 in the keys, so points[0] becomes x1 and y1.
        out.keys().integer(p + "x" + std::to_string(i + 1), points[i].x);
        out.keys().integer(p + "y" + std::to_string(i + 1), points[i].y);
    }
}

// A button of the control row with a skin of its own, so that it keeps its size.
struct PushButton {
    std::string_view key;
    std::string_view file;  // the stem of its pictures' names
    Rect bounds;
    std::string_view caption;
    SkinTheme theme;
    std::string_view tip;
};

// Draws the skin at exactly the size of the bounds and stores its pictures under the table's
// directory plus the file stem. Two buttons of one table therefore need different stems, or they
// would overwrite each other's pictures.
void pushButton(const Writer& out, const PushButton& button)
{
    const SkinColours colours = SkinArt::colours(button.theme);
    const ButtonSkin skin =
        SkinArt().pushButton(out.studio.files, std::string(out.table.directory) + std::string(button.file),
                             button.theme, button.bounds.size());
    out.w().button(out.key(button.key),
                   {.bounds = button.bounds,
                    .text = std::string(button.caption),
                    .look = styles::buttonText(colours.text, colours.textShadow, 15),
                    .tooltip = std::string(button.tip)},
                   skin, out.studio.sounds.click);
}

void gamebar(const Writer& out, const ControlRow& row)
{
    KeyWriter& keys = out.keys();
    const std::string stuff = out.key("GamebarStuff.");
    keys.integer(stuff + "GAMEBARSEQ", LayoutTableData::kGamebarLayer);
    keys.integer(stuff + "GAMEBARID", kGamebarId);
    // For a row at 388 the four values are 388, 388, 436 and 392: the row's top, the chips' top,
    // the row's bottom and the buttons' top. The first two are equal because the chips start at
    // the top of the row.
    const std::array<int, 4> ys{row.top, row.chips().y, row.top + LayoutTableData::kControlHeight, row.buttonsY()};
    for (std::size_t n = 0; n < ys.size(); ++n) {
        keys.integer(stuff + "GAMEBARYLOC.Y" + std::to_string(n + 1), ys[n]);
    }
    // Only as tall as the row: the layout above and the HUD below keep their clicks.
    out.w().component(out.key("Gamebar"), {.bounds = {0, row.top, kScreenWidth, LayoutTableData::kControlHeight}});
    const Rect chips = row.chips();
    keys.integer(stuff + "CLICKABLECHIPSEQ", kChipButtonLayer);
    keys.integer(stuff + "CLICKABLECHIPSTARTINGX", chips.x);
    // The step from one chip's left edge to the next, the same chip width plus gap that
    // ControlRow::chips() uses. If the two differed, the chips would drift out of their bar.
    keys.integer(stuff + "CLICKABLECHIPXOFFSET", row.chip.width + kChipGap);
    // Relative to the Gamebar, whose box starts at row.top, unlike the y values above, which are
    // screen coordinates.
    keys.integer(stuff + "CLICKABLECHIPYOFFSET", chips.y - row.top);
    // The Gamebar's box starts at x 0, so a screen x serves unchanged as an offset inside it.
    keys.integer(stuff + "GAMEBARMIDXOFFSET", row.action().x);
    keys.integer(stuff + "LASTBETBUTTONSEQ.VAL", kLastBetLayer);
    keys.integer(stuff + "LASTBETBUTTONID.VAL", kLastBetId);
    // The local server spins nothing without a stake: no try-outs.
    keys.integer(stuff + "MAXTRYOUTZERODOLLAR", 0);
    keys.integer(stuff + "WINNINGCHIPSSEQ.VAL", LayoutTableData::kWinStackLayer);
    keys.integer(stuff + "CLICKTOCONTINUESEQ.VAL", LayoutTableData::kContinueLayer);
    const std::string spin = out.key("SpinButtonStuff.");
    keys.integer(spin + "X", row.action().x);
    keys.integer(spin + "Y", row.action().y);
    keys.integer(spin + "SPINBUTTONSEQ", kActionLayer);
    keys.integer(spin + "SPINBUTTONID", kActionId);
}

// The denominations the Gamebar offers, each a chip button with its id.
void gamebarChips(const Writer& out, const ControlRow& row)
{
    KeyWriter& keys = out.keys();
    const std::string stuff = out.key("GamebarStuff.");
    const SharedArt& art = out.studio.art;
    const std::vector<SoundKeys>& clacks = out.studio.sounds.chipClacks;
    for (std::size_t i = 0; i < kOffered.size(); ++i) {
        const int cents = kOffered[i];
        // Ids count from 1 in their key names while the denoms entries below count from 0: the $1
        // chip is ID1 and denoms(0).
        keys.integer(stuff + "CLICKABLECHIPID.ID" + std::to_string(i + 1), kFirstChipId + static_cast<int>(i));
        const std::string denom = stuff + "denoms(" + std::to_string(i) + ").denom";
        keys.integer(denom + ".VAL1", cents);
        keys.integer(denom + ".VAL2", 1);
        const ChipPictures& chip = art.chips.chip(cents);
        const Size size = row.chip;
        // The pressed picture is the last frame of the chip's selection animation, so that
        // animation must have at least one frame. Both pictures are given the row's chip size,
        // which is also the button's size.
        const ButtonSkin skin{.up = CompoundArt::single(chip.top, size),
                              .down = CompoundArt::single(chip.selection.frames.back(), size)};
        out.w().button(
            denom, {.bounds = {0, 0, size.width, size.height}, .tooltip = "Bet with " + chipLabel(cents) + " chips"},
            skin, clacks[i % clacks.size()]);
    }
}

// The Gamebar moves both buttons to its button row; the last-bet button keeps its own x.
void gamebarButtons(const Writer& out, const ControlRow& row)
{
    // The table's action chooses the picture stem and the tooltip here, the caption through
    // actionCaption, and the bar's key in bars().
    const bool spinning = out.table.action == TableAction::Spin;
    pushButton(out, {.key = "Gamebarskinbtnmidoff",
                     .file = spinning ? "spin" : "shake",
                     .bounds = {row.action().x, 0, kActionButton.width, kActionButton.height},
                     .caption = actionCaption(out.table.action),
                     .theme = SkinTheme::Green,
                     .tip = spinning ? "Spin the wheel" : "Shake the dice"});
    // The outline uses kActionButton, the same size as the bounds above; change both together.
    outline(out, "Gamebarskinbtnmidoff", kActionButton);
    pushButton(out, {.key = "Gamebarlastbetbutton",
                     .file = "lastbet",
                     .bounds = {row.lastBet().x, 0, kActionButton.width, kActionButton.height},
                     .caption = "LAST BET",
                     .theme = SkinTheme::Gold,
                     .tip = "Place the bets of the last round again"});
    outline(out, "Gamebarlastbetbutton", kActionButton);
}

// A bar around `held`, whose box holds the bar's buttons at the place of `held`; it slides down
// off the screen.
void bar(const Writer& out, std::string_view name, std::string_view file, Rect held)
{
    // Everything below is placed from this enlarged box: the plate fills it, and the container
    // inside starts at (8, 2), which puts the buttons exactly where `held` is on the screen.
    const Rect bounds = ControlRow::barAround(held);
    out.w().buttonBar(out.key(name),
                      {.component = {.bounds = bounds},
                       .hideTime = 300,
                       .method = TransitionMethod::SlideByValue,
                       .slideValue = kScreenHeight - bounds.y,
                       .background = {{out.store(file, SkinArt::toolbarPlate(bounds.size())), bounds.size()}},
                       .slider = {.bounds = {0, 0, 0, 0}},
                       .container = {.bounds = {held.x - bounds.x, held.y - bounds.y, held.width, held.height}},
                       .showSound = out.studio.sounds.whoosh});
}

void bars(const Writer& out, const ControlRow& row)
{
    bar(out, "theChipBar", "chipbar", row.chips());
    // Only the key depends on the action; the picture is "actionbar" for both, which is no clash
    // as long as the tables use different directories.
    bar(out, out.table.action == TableAction::Spin ? "theSpinBar" : "theShakeBar", "actionbar", row.action());
    bar(out, "theLastBetBar", "lastbetbar", row.lastBet());
    bar(out, "theClicktoContinueBar", "continuebar", row.continueButton());
    const Rect button = row.continueButton();
    pushButton(out, {.key = "Clicktocontinuebutton",
                     .file = "continue",
                     .bounds = {0, 0, button.width, button.height},
                     .caption = "CLICK TO CONTINUE",
                     .theme = SkinTheme::Gold,
                     .tip = "Clear the table for the next round"});
}

void placedChips(const Writer& out)
{
    const ChipArt chips(out.studio.lettering);
    // The pictures are drawn at this diameter, and spot() subtracts half of the same number to
    // place them.
    const int size = out.table.placedChip;
    for (std::size_t i = 0; i < kOffered.size(); ++i) {
        const int cents = kOffered[i];
        // This name links two entries: the indexed list holds it as text, and the picture is
        // stored under it as a key. Both must be spelled alike, for example "PlacedChip500" and
        // "Roulette.PlacedChip500".
        const std::string name = "PlacedChip" + std::to_string(cents);
        out.keys().text(out.key("PlacedChipNames(" + std::to_string(i) + ").PCNames.TEXT"), name);
        out.w().picture(out.key(name), {.bounds = {0, 0, 0, 0}},
                        out.store("placed" + std::to_string(cents), chips.top(lookOf(cents), size, 0.0)));
    }
    out.keys().integer(out.key("PlacedChipStack.CHIPXPXL2SKIP"), kPlacedChipStep.x);
    out.keys().integer(out.key("PlacedChipStack.CHIPYPXL2SKIP"), kPlacedChipStep.y);
}

// The win as one stack per denomination, receding up and to the right from the stack's place.
void winStack(const Writer& out)
{
    constexpr Point kStep{18, -7};
    constexpr int kMaxHeight = 48;
    const ChipSet& set = out.studio.art.chips;
    const Size chip = set.sideSize;
    std::vector<ChipDenomination> denominations;
    // Runs through the whole chip set backwards, not just the offered denominations, so a win can
    // use chips that the Gamebar does not sell.
    for (auto it = set.chips.rbegin(); it != set.chips.rend(); ++it) {
        denominations.push_back({it->side, it->cents, set.thickness});
    }
    const int places = static_cast<int>(denominations.size());
    const Point home = out.table.winStack;
    // The box that holds every stack at full height. With five places the last stack stands 4 * 18
    // = 72 pixels to the right and 4 * 7 = 28 up, so the box is 72 + chip width + 2 wide and 28 +
    // 48 + chip height + 1 high. Its bottom is one pixel below the home point. kStep.y is
    // negative, which is why it is added for the top and negated for the height.
    const Rect bounds{home.x - chip.width / 2 - 1, home.y + (places - 1) * kStep.y - kMaxHeight - chip.height,
                      (places - 1) * kStep.x + chip.width + 2, -(places - 1) * kStep.y + kMaxHeight + chip.height + 1};
    std::vector<Point> positions;
    for (int index = 0; index < places; ++index) {
        // Positions are relative to the box and half a chip above the base line, one for each
        // denomination and in the same order. Subtracting the box's corner keeps the stacks in
        // place on the screen when the box grows.
        positions.push_back(
            {home.x + index * kStep.x - bounds.x, home.y - chip.height / 2 + index * kStep.y - bounds.y});
    }
    out.w().chipStack(out.key("ChipStacks.Winningstack"), {.component = {.bounds = bounds},
                                                           .denominations = std::move(denominations),
                                                           .positions = std::move(positions),
                                                           .maxStackHeight = kMaxHeight,
                                                           .initPositionIndex = 0});
    const std::string sliding = out.key("GamebarStuff.SLIDINGWINNINGCHIPS.");
    KeyWriter& keys = out.keys();
    keys.integer(sliding + "slideOutTime", 750);
    keys.integer(sliding + "fadeOutTime", 800);
    // Won chips go down to the player's balance, lost ones to the house.
    keys.integer(sliding + "playerHidePointX", kScreenWidth / 2);
    keys.integer(sliding + "playerHidePointY", kScreenHeight - 24);
    keys.integer(sliding + "dealerHidePointX", out.table.dealerHide.x);
    keys.integer(sliding + "dealerHidePointY", out.table.dealerHide.y);
}

void captions(const Writer& out)
{
    struct Caption {
        std::string_view name;
        std::string_view text;
    };
    // The min and max captions are moved off the screen by the table, which shows the limits in
    // one line of its own; the total is built hidden.
    constexpr std::array<Caption, 5> kCaptions{{{"GameRoundButton", "PICK A CHIP, CLICK A BET"},
                                                {"ChipsButton", "RIGHT CLICK TAKES A CHIP BACK"},
                                                {"TotalBetsButton", "TOTAL BET"},
                                                {"MinTextButton", "MIN BET"},
                                                {"MaxTextButton", "MAX BET"}}};
    const Rect column = out.table.captions;
    const TextLook look = styles::goldText(10, Alignment::LeftMiddle);
    // The order of the list is the order on the screen, one 16-pixel line each: the fifth caption
    // starts 64 pixels below the column's top, so the column needs 80 pixels. Only its x, y and
    // width are used, not its height.
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        const int y = column.y + static_cast<int>(i) * LayoutTableData::kCaptionHeight;
        out.w().textButton(out.key(kCaptions[i].name),
                           {.bounds = {column.x, y, column.width, LayoutTableData::kCaptionHeight},
                            .text = std::string(kCaptions[i].text),
                            .look = look});
    }
    KeyWriter& keys = out.keys();
    keys.text(out.key("Strings.TEXT_MINTEXTBUTTON.TEXT"), "Min $");
    keys.text(out.key("Strings.TEXT_MAXTEXTBUTTON.TEXT"), "Max $");
    keys.text(out.key("Strings.TEXT_PLACEYOUR.TEXT"), "Place your bets");
}

void numbering(const Writer& out)
{
    KeyWriter& keys = out.keys();
    const std::string chips = out.key("InvisibleChipStuff.");
    // Spot ids start at 2001 and step by 1, which leaves 999 of them before the Gamebar's id 3000.
    keys.integer(chips + "TABLECHIPSTARTID", kFirstSpotId);
    keys.integer(chips + "TABLECHIPIDOFFSET", 1);
    // The base layer of the click areas; spot() writes only a spot's rank, which counts from here.
    keys.integer(chips + "TABLECHIPSEQOFFSET", LayoutTableData::kSpotAreaLayer);
    keys.integer(out.key("DiscButtonSequence.SEQUENCE"), LayoutTableData::kMarkerLayer);
    keys.integer(out.key("DiscButtonSequence.ID"), kMarkerId);
    // The protocol of the table's engine that this set was made for.
    keys.integer(out.key("version"), 1);
    keys.integer(out.key("revision"), 0);
}

void sounds(const Writer& out)
{
    const SoundSet& s = out.studio.sounds;
    out.w().sound(out.key("tosschipinSound"), s.chipToss);
    out.w().sound(out.key("playerwinsSound"), s.playerWins);
    out.w().sound(out.key("placebetsplsSound"), s.placeYourBets);
}

}  // namespace

void LayoutTableData::make(const Studio& studio, Configuration& config, const LayoutTable& table)
{
    const Writer out{studio, config, table};
    // One row is built from the table's top and the shared chip size and passed to each helper
    // that places part of it, so bars, buttons and keys agree.
    const ControlRow row{table.controlTop, studio.art.chips.topSize};
    gamebar(out, row);
    gamebarChips(out, row);
    gamebarButtons(out, row);
    bars(out, row);
    placedChips(out);
    winStack(out);
    captions(out);
    numbering(out);
    sounds(out);
}

void LayoutTableData::spot(Configuration& config, const LayoutTable& table, const BetSpot& spot)
{
    KeyWriter& keys = config.keys();
    const std::string prefix(table.name);
    const std::string t = ".T" + std::to_string(spot.number);
    // Each spot owns five consecutive layers: spot 1 has 1000 to 1004 and spot 159 has 1790 to
    // 1794. Numbers must start at 1, and up to 180 spots fit before the marker's layer 1900.
    const int firstLayer = kSpotChipLayer + (spot.number - 1) * kChipPlacesPerSpot;
    keys.integer(prefix + ".TableAllocatedSequence" + t + ".VAL1", firstLayer);
    keys.integer(prefix + ".TableAllocatedSequence" + t + ".VAL2", firstLayer + kChipPlacesPerSpot - 1);
    // Turns the chip's centre into its top left corner: with a diameter of 22 and a centre at x
    // 100 the picture starts at 89. An odd diameter rounds the half down.
    keys.integer(prefix + ".InitialPlacedChipsLocation" + t + ".VAL1", spot.chip.x - table.placedChip / 2);
    keys.integer(prefix + ".InitialPlacedChipsLocation" + t + ".VAL2", spot.chip.y - table.placedChip / 2);
    // A rank, not a full layer. Where click areas overlap, the higher rank lies on top, and ranks
    // must stay below 900 to keep the areas under the win stack.
    keys.integer(prefix + ".TableInvisibleSequence" + t + ".VAL", spot.rank);
    config.toolkit().invisibleButton(prefix + ".InvisibleChips" + t, {.bounds = spot.area, .region = spot.region},
                                     std::nullopt);
}

}  // namespace datagen
