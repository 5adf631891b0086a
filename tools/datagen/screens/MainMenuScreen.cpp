/*
 * Draws the main menu and the pictures of its games, and describes both in two configurations.
 * packages adds one block of keys per catalogue entry to the configuration it is given and leaves
 * storing to its caller; make builds and stores "MainMenu" itself. Both take their places from
 * MenuLayout, which is how a game's pictures, written in one configuration, fit the panel written
 * in the other. A change to the layout therefore needs both to be generated again. The drawing
 * helpers pick a scene by the package's motif and scale most of it to the picture's size.
 */
#include "screens/MainMenuScreen.h"

#include "core/Configuration.h"
#include "core/FileStore.h"
#include "art/NineSlice.h"
#include "art/Lettering.h"
#include "art/SceneArt.h"
#include "art/SharedArt.h"
#include "art/Shapes.h"
#include "art/SkinArt.h"
#include "sound/SoundBank.h"
#include "Studio.h"
#include "art/Styles.h"

#include <numbers>

namespace datagen {

namespace {

using Kind = PrintfFormat::Kind;

constexpr std::string_view kDirectory = "Resources/mainmenu/";
// Shared by the layout below and the BACKGROUND_INSET key, so both keep the same margin.
constexpr int kInset = 10;

// Where the main menu's parts stand, clear of the HUD's corners (play mode at the top left,
// window buttons at the top right, balance and buttons along the bottom). The pictures of the
// packages are drawn to these sizes.
struct MenuLayout {
    // The menu panel ends at 222 and the game panel starts at 232, which leaves 10 between them.
    // Unlike the login layout's inner parts, the places derived below are screen coordinates,
    // because they start from the game panel's own corner.
    Rect logo{232, 26, 400, 52};
    Rect gamePanel{232, 84, 400, 344};
    Rect menuPanel{8, 54, 214, 372};
    Size select{196, 19};
    int headingHeight = 18;
    Size pictures{380, 150};
    Size packageLogo{200, 30};

    // Stands at (242, 94) and ends at (622, 244). The picture's 380 plus two insets is exactly the
    // panel's 400, so a wider picture would run over the left margin.
    Rect packageBackground() const { return {gamePanel.right() - kInset - pictures.width, gamePanel.y + kInset, pictures.width, pictures.height}; }
    // The game's name plate lies over the upper left corner of its picture.
    Rect packageLogoPlace() const
    {
        return {gamePanel.x + kInset, packageBackground().y + 8, packageLogo.width, packageLogo.height};
    }
    // Fills what is left between the picture and the start button: from 244 + 10 = 254 down to 6
    // above 374, a height of 114. A higher picture or button shrinks it, and it turns negative
    // once they meet.
    Rect description() const
    {
        const int top = packageBackground().bottom() + kInset;
        return {gamePanel.x + kInset, top, gamePanel.width - 2 * kInset, startButton().y - top - 6};
    }
    // Centred in the panel at (337, 374), with its lower edge at 418, one inset above the panel's.
    Rect startButton() const { return {gamePanel.x + (gamePanel.width - 190) / 2, gamePanel.bottom() - kInset - 44, 190, 44}; }
    // Lies across the start button's band: 374 + 12 = 386 to 406, with 12 free above and below.
    // The two overlap, so both are written hidden and one should show at a time.
    Rect progress() const { return {gamePanel.x + 40, startButton().y + 12, gamePanel.width - 80, 20}; }
    // Covers the same ground as the picture, description and start button of a game, at (252, 104)
    // with 360 x 304, so it takes their place while no game is shown.
    Rect intro() const { return {gamePanel.x + 2 * kInset, gamePanel.y + 2 * kInset, gamePanel.width - 4 * kInset, gamePanel.height - 4 * kInset}; }
};

// What a package's picture shows.
enum class Motif { Cards, Wheel, Dice, Reels, Screen };

// The name is also part of the picture file names, so it must be unique and usable in a path. The
// type has to equal that of a Category, or the game's group gets no heading text.
struct Package {
    std::string name;
    // Not unique on its own: the three slot machines share code 7 and differ in their variation,
    // 0, 1 and 3.
    int code;
    int variation;
    std::string displayName;
    std::string type;
    std::string description;
    Motif motif;
    std::string tagline;     // printed along the bottom of the picture, as on a table's felt
    std::vector<int> cards;  // card codes laid on a card picture
};

struct Category {
    std::string type;
    std::string heading;
};

// The headings in the order their first game appears.
const std::vector<Category>& categories()
{
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<Category> kCategories{
        {"TABLE", "Table Games"}, {"POKER", "Poker Tables"}, {"DICE", "Wheel & Dice"},
        {"VIDEOPOKER", "Video Poker"}, {"SLOTS", "Slot Machines"},
    };
    return kCategories;
}

// Card codes: (suit - 1) * 13 + (rank - 1), suits hearts, spades, diamonds, clubs.
constexpr int kHearts = 0;
// Adding 0 to 12 to a suit's base gives ace to king: kSpades + 12 is 25, the king of spades.
constexpr int kSpades = 13;
constexpr int kDiamonds = 26;
constexpr int kClubs = 39;

// Every game of the local game server's list that the client plays; its two listed games
// without a module (bingo and lottery) have no package.
const std::vector<Package>& catalogue()
{
    // An entry's position becomes its index in the "main.packages" keys, so inserting one in the
    // middle renumbers those behind it. Descriptions are joined from neighbouring literals, which
    // is why a line that continues ends in a space. The card list is empty where the motif draws
    // no cards.
    static const std::vector<Package> kPackages{
        {"BlackJack", 1, 0, "Blackjack", "TABLE",
         "Beat the dealer to 21 without going over. Blackjack pays 3 to 2, insurance 2 to 1. "
         "Play up to three boxes and try the Super 7s side bet: one, two or three sevens pay up to 5000 to 1.",
         Motif::Cards, "BLACKJACK PAYS 3 TO 2", {kSpades + 0, kHearts + 12}},
        {"Baccarat", 9, 0, "Baccarat", "TABLE",
         "Bet on the player, the banker or a tie, and let the cards decide who comes closest to nine. "
         "Player pays 1 to 1, banker 1 to 1 less a 5 percent commission, tie 8 to 1.",
         Motif::Cards, "PLAYER  -  BANKER  -  TIE", {kDiamonds + 8, kClubs + 12, kHearts + 5}},
        {"RedDog", 11, 0, "Red Dog", "TABLE",
         "Two cards are dealt; raise if you think the third falls between them. "
         "The narrower the spread, the bigger the pay: up to 5 to 1, and 11 to 1 for three of a kind.",
         Motif::Cards, "SPREAD PAYS UP TO 5 TO 1", {kHearts + 2, kSpades + 9, kDiamonds + 6}},
        {"Rivovad", 4, 0, "Caribbean Poker", "POKER",
         "Five-card stud against the dealer. Place your ante, see your hand and the dealer's up card, then raise or fold. "
         "A one-dollar side bet plays for the progressive jackpot.",
         Motif::Cards, "PROGRESSIVE JACKPOT", {kSpades + 0, kSpades + 12, kSpades + 11, kSpades + 10, kSpades + 9}},
        {"FreeRide", 14, 0, "Free Ride", "POKER",
         "Three bets, three cards and two community cards. Take back your first two bets as the cards are shown, "
         "or let them ride for a pay of up to 1000 to 1, with a progressive jackpot beside it.",
         Motif::Cards, "LET YOUR BETS RIDE", {kHearts + 9, kHearts + 10, kHearts + 11}},
        {"PaiGow", 10, 0, "Pai Gow Poker", "POKER",
         "Seven cards, two hands: a five-card hand and a two-card hand that must not beat it. "
         "Win both against the banker to be paid; win one and it is a push.",
         Motif::Cards, "TWO HANDS AGAINST THE BANKER", {kClubs + 0, kDiamonds + 0, kHearts + 7, kSpades + 7, kClubs + 3}},
        {"BattleRoyale", 13, 0, "Battle Royal", "POKER",
         "One card for you, one for the dealer: the higher card wins even money. "
         "On a tie, go to war or surrender half your bet.",
         Motif::Cards, "HIGH CARD WINS", {kHearts + 11, kClubs + 11}},
        {"Roulette", 6, 0, "Roulette", "DICE",
         "Place your chips on a number, a colour or a column and watch the wheel. "
         "A single number pays 35 to 1; red or black, odd or even pay even money.",
         Motif::Wheel, "STRAIGHT UP PAYS 35 TO 1", {}},
        {"Craps", 12, 0, "Craps", "DICE",
         "Bet the pass line and roll the dice: seven or eleven wins at once, and a point must come again before a seven. "
         "Odds, come, field and proposition bets are all on the table.",
         Motif::Dice, "PASS LINE PAYS EVEN MONEY", {}},
        {"Sicbo", 15, 0, "Sic Bo", "DICE",
         "Three dice under the cup. Bet big or small, on totals, doubles and triples; "
         "a specific triple pays 180 to 1.",
         Motif::Dice, "SPECIFIC TRIPLE PAYS 180 TO 1", {}},
        {"VideoPoker", 3, 0, "Video Poker", "VIDEOPOKER",
         "Jacks or Better, Deuces Wild and Jokers Wild. Hold the cards you want and draw the rest; "
         "a royal flush on five coins pays the top prize.",
         Motif::Screen, "JACKS OR BETTER", {kHearts + 0, kHearts + 12, kHearts + 11, kHearts + 10, kHearts + 9}},
        {"ZidAri", 7, 0, "Zid Ari", "SLOTS",
         "The classic three-reel machine: up to three coins a spin, bars, sevens and cherries on the pay line.",
         Motif::Reels, "THREE COINS FOR THE TOP AWARD", {}},
        {"ZozeruRazozada", 7, 1, "Zozeru Razozada", "SLOTS",
         "Three reels beneath the sea with a progressive jackpot that grows with every coin played on the machine.",
         Motif::Reels, "PROGRESSIVE JACKPOT", {}},
        {"RozurIvira", 7, 3, "Rozur Ivira", "SLOTS",
         "Lights, sevens and a progressive jackpot: line up three of a kind with three coins in for the top award.",
         Motif::Reels, "PROGRESSIVE JACKPOT", {}},
    };
    return kPackages;
}

// Spreads the cards evenly around the picture's middle and turns them into a slight fan. An empty
// list draws nothing.
void dealCards(const SceneArt& scene, const Canvas& canvas, const std::vector<int>& cards, Size size)
{
    const Size card{56, 80};
    // Cards are 56 wide, so up to three stand 4 apart, while four or more overlap by 12. Five
    // cards then take x 102 to 278 in a picture of 380.
    const double step = cards.size() > 3 ? 44.0 : 60.0;
    // The count is converted before 1 is taken off, because an unsigned count of zero would wrap
    // round to a huge number.
    const double first = size.width * 0.5 - step * (static_cast<double>(cards.size()) - 1) / 2;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The middle of the hand stays upright: five cards turn by -0.16, -0.08, 0, 0.08 and 0.16
        // radians.
        const double angle = (static_cast<double>(i) - (static_cast<double>(cards.size()) - 1) / 2) * 0.08;
        scene.card(canvas, cards[i], first + step * static_cast<double>(i), size.height * 0.55, angle, card);
    }
}

// Builds the wheel from the outside in: rim, wedges, hub, ball. Each layer covers the middle of
// the one before, so the order cannot change. With a height of 150 the radius is 39 and the rim
// reaches about 45.
void wheel(const Canvas& canvas, Size size)
{
    cairo_t* cr = canvas.cr();
    const double cx = size.width * 0.5;
    const double cy = size.height * 0.55;
    const double radius = size.height * 0.26;
    constexpr int kPockets = 37;
    shapes::radialGradient(cr, cx, cy, radius * 1.15, theme::kGoldDark, theme::kInk);
    cairo_arc(cr, cx, cy, radius * 1.15, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // Each pocket is a wedge from the centre, a 37th of the circle or about 9.7 degrees. Pocket 0
    // is green, odd ones red and even ones dark. As 36 is even and 1 is odd, no two neighbours
    // share a colour, even where the circle closes.
    for (int i = 0; i < kPockets; ++i) {
        const double from = 2 * std::numbers::pi * i / kPockets;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, from, from + 2 * std::numbers::pi / kPockets);
        cairo_close_path(cr);
        shapes::setColour(cr, i == 0 ? theme::kFelt : (i % 2 == 0 ? theme::kInk : theme::kCardRed));
        cairo_fill(cr);
    }
    // The hub hides the inner 60 percent of the wedges, which leaves the pockets as a ring.
    shapes::radialGradient(cr, cx, cy, radius * 0.6, theme::kGoldLight, theme::kGoldDark);
    cairo_arc(cr, cx, cy, radius * 0.6, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    shapes::setColour(cr, theme::kWhite);
    // The ball lies about 0.82 of the radius from the centre, between the hub's edge at 0.6 and
    // the outer edge of the pockets.
    cairo_arc(cr, cx + radius * 0.8, cy - radius * 0.2, radius * 0.07, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

// x and y are the upper left corner. pips must be 1 to 6, since it picks a row of the face table
// without a check.
void die(cairo_t* cr, double x, double y, double side, int pips)
{
    shapes::roundedRectangle(cr, x, y, side, side, side * 0.18);
    shapes::setColour(cr, theme::kCardRed);
    // Keeps the outline's path, so that the stroke below draws the edge along the same shape.
    cairo_fill_preserve(cr);
    shapes::setColour(cr, theme::kBurgundyDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Pip places on a 3 x 3 grid for each face.
    static const std::vector<std::vector<int>> kFaces{{4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    shapes::setColour(cr, theme::kWhite);
    // Places count row by row from 0 at the upper left to 8 at the lower right: the remainder by 3
    // is the column, the quotient the row. Place 5 on a die of 52 is column 2, row 1, so its pip
    // sits 39 across and 26 down.
    for (const int place : kFaces[static_cast<std::size_t>(pips - 1)]) {
        cairo_new_path(cr);
        cairo_arc(cr, x + side * (0.25 + 0.25 * (place % 3)), y + side * (0.25 + 0.25 * (place / 3)), side * 0.08, 0,
                  2 * std::numbers::pi);
        cairo_fill(cr);
    }
}

// In a picture of 380 the dice start at about x 114, 175 and 236, so sides of 52 leave roughly 9
// between them. The sides are fixed while the places scale, so a picture narrower than about 325
// would make them overlap.
void dice(const Canvas& canvas, Size size)
{
    cairo_t* cr = canvas.cr();
    die(cr, size.width * 0.3, size.height * 0.36, 52, 5);
    die(cr, size.width * 0.46, size.height * 0.44, 52, 6);
    die(cr, size.width * 0.62, size.height * 0.34, 52, 3);
}

void reels(const SceneArt& scene, const Canvas& canvas, Size size)
{
    cairo_t* cr = canvas.cr();
    static const std::vector<std::string_view> kSymbols{"7", "BAR", "7"};
    const double width = 70;
    const double height = 76;
    const double top = size.height * 0.3;
    // Three reels of 70 and two gaps of 8 take 226. Half of that left of the middle is 1.5 x 70 +
    // 8, so at a width of 380 the row runs from 77 to 303.
    const double left = size.width * 0.5 - 1.5 * width - 8;
    for (std::size_t i = 0; i < kSymbols.size(); ++i) {
        const double x = left + static_cast<double>(i) * (width + 8);
        shapes::roundedRectangle(cr, x, top, width, height, 6);
        shapes::verticalGradient(cr, top, height, theme::kCream, theme::kTextDim);
        cairo_fill(cr);
        shapes::setColour(cr, i == 1 ? theme::kInk : theme::kCardRed);
        // "BAR" has three letters and gets the smaller size, so that it fits the reel's 70.
        scene.lettering().centred(cr, Lettering::Face::SerifBold, i == 1 ? 26 : 48, kSymbols[i], x + width / 2,
                                  top + height / 2);
    }
    // The pay line is drawn last to lie over the symbols. It passes their middle and sticks out 6
    // on both sides: 22 beyond three widths is the two gaps of 8 plus 6.
    cairo_set_line_width(cr, 2);
    shapes::setColour(cr, theme::kGoldLight);
    cairo_move_to(cr, left - 6, top + height / 2);
    cairo_line_to(cr, left + 3 * width + 22, top + height / 2);
    cairo_stroke(cr);
}

// Paints from back to front: ground, tagline, motif, chips. The ground must fill the whole canvas
// because it is opaque.
Canvas packageBackground(const SceneArt& scene, const Package& package, Size size)
{
    Canvas canvas(size.width, size.height, Canvas::Opacity::Opaque);
    // Machines stand on a plain gradient, blue or red by theme colour as the motif asks, and table
    // games on felt.
    if (package.motif == Motif::Screen || package.motif == Motif::Reels) {
        cairo_t* cr = canvas.cr();
        cairo_rectangle(cr, 0, 0, size.width, size.height);
        shapes::verticalGradient(cr, 0, size.height, package.motif == Motif::Screen ? theme::kPanelLight : theme::kBurgundy,
                                 package.motif == Motif::Screen ? theme::kPanel : theme::kBurgundyDark);
        cairo_fill(cr);
    } else {
        scene.felt(canvas, {0, 0, size.width, size.height}, 0);
    }
    // Set at 0.42 of the width instead of the middle, which keeps it away from the chip stacks at
    // 0.8 and 0.9.
    scene.goldLettering(canvas, package.tagline, size.width * 0.42, size.height - 12.0, 12, size.width * 0.5,
                        static_cast<int>(Lettering::Face::SerifBold));
    switch (package.motif) {
    case Motif::Cards:
    // A video poker screen shows its hand just as a card table does; the ground painted above is
    // what sets them apart.
    case Motif::Screen:
        dealCards(scene, canvas, package.cards, size);
        break;
    case Motif::Wheel:
        wheel(canvas, size);
        break;
    case Motif::Dice:
        dice(canvas, size);
        break;
    case Motif::Reels:
        reels(scene, canvas, size);
        break;
    }
    // Indices 3 and 1 are read without a check, so at least four looks are needed.
    const std::vector<ChipLook>& looks = ChipArt::looks();
    scene.chipStack(canvas, looks[3], size.width * 0.8, size.height * 0.92, 6);
    scene.chipStack(canvas, looks[1], size.width * 0.9, size.height * 0.94, 4);
    return canvas;
}

// Draws a frame and nothing inside it, on a canvas not made opaque, so the picture below shows
// through. It holds nothing about a single game, which lets one file serve all packages.
Canvas packageForeground(Size size)
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    // A stroke of 2 reaches 1 to each side of its path. Moved in by 1, it covers the outermost two
    // pixels and none of it is cut off.
    cairo_rectangle(cr, 1, 1, size.width - 2, size.height - 2);
    cairo_set_line_width(cr, 2.0);
    shapes::verticalGradient(cr, 0, size.height, theme::kGoldLight, theme::kGoldDark);
    cairo_stroke(cr);
    // Two x and two y values give the four corners, each diamond 8 in from both edges.
    for (const double x : {8.0, size.width - 8.0}) {
        for (const double y : {8.0, size.height - 8.0}) {
            cairo_new_path(cr);
            shapes::diamond(cr, x, y, 10);
            shapes::setColour(cr, theme::kGoldLight);
            cairo_fill(cr);
        }
    }
    return canvas;
}

// The game's name on a dark plate.
Canvas packageLogo(const SceneArt& scene, const Package& package, Size size)
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, 1, 1, size.width - 2, size.height - 2, 6);
    // The alpha leaves the plate slightly see-through, because it lies on top of the game's
    // picture.
    shapes::setColour(cr, theme::kInk.withAlpha(200));
    cairo_fill_preserve(cr);
    shapes::setColour(cr, theme::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The lettering is sized from the plate: 18.6 high and at most 172 wide for a plate of 200 x
    // 30, so a long name stays off the edge.
    scene.goldLettering(canvas, package.displayName, size.width / 2.0, size.height / 2.0, size.height * 0.62,
                        size.width * 0.86, static_cast<int>(Lettering::Face::SerifBold));
    return canvas;
}

// A row of the game list: a glass bar with a thin edge, its corners small enough for a low row.
Canvas listRow(Size size, Colour top, Colour bottom, Colour edge)
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    // Half a pixel in, a line of width 1 falls on whole pixels and stays sharp instead of smearing
    // over two.
    shapes::roundedRectangle(cr, 0.5, 0.5, size.width - 1, size.height - 1, 3);
    shapes::verticalGradient(cr, 0, size.height, top, bottom);
    cairo_fill_preserve(cr);
    shapes::setColour(cr, edge);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    return canvas;
}

// Plain rows, and rows lit in gold for the chosen game (the button stays toggled while chosen).
ButtonSkin listRowSkin(FileStore& files, Size size)
{
    // The borders keep their size when a row is stretched. They must leave a middle to stretch: a
    // row of 196 x 19 keeps 184 x 13.
    constexpr Insets kInsets{6, 3, 6, 3};
    const std::string base = std::string(kDirectory) + "skins/row";
    ButtonSkin skin;
    // The four states differ in colours alone and share size and insets, so a row does not jump
    // when its state changes. The suffixes keep their files apart.
    skin.up = NineSlice::store(files, listRow(size, theme::kPanelLight, theme::kPanel, theme::kGoldDark), kInsets, base + "_up");
    skin.down = NineSlice::store(files, listRow(size, theme::kPanel, theme::kInk, theme::kGold), kInsets, base + "_down");
    skin.toggledUp = NineSlice::store(files, listRow(size, theme::kBurgundy.lighter(0.15), theme::kBurgundyDark, theme::kGoldLight),
                                      kInsets, base + "_chosen");
    skin.toggledDown = NineSlice::store(files, listRow(size, theme::kBurgundyDark, theme::kInk, theme::kGoldLight), kInsets,
                                        base + "_chosendown");
    return skin;
}

std::string store(FileStore& files, std::string_view name, const Canvas& canvas)
{
    return files.writePicture(kDirectory, name, canvas.png());
}

}  // namespace

// Writes each game's data together with its three pictures. The pictures go to the main menu's
// directory although the keys belong to the caller's configuration.
void MainMenuScreen::packages(const Studio& studio, Configuration& main)
{
    const MenuLayout layout;
    const SceneArt scene(studio.lettering);
    const ToolkitWriter& w = main.toolkit();
    KeyWriter& keys = main.keys();
    // Stored once before the loop, and its name is reused for each package.
    const std::string frame = store(studio.files, "package_foreground", packageForeground(layout.pictures));
    for (std::size_t i = 0; i < catalogue().size(); ++i) {
        const Package& package = catalogue()[i];
        const std::string p = indexed("main.packages", i) + ".package";
        keys.value(p + ".NAME", package.name);
        keys.integer(p + ".CODE", package.code);
        keys.integer(p + ".VARIATION", package.variation);
        keys.text(p + ".displayname.text", package.displayName);
        keys.value(p + ".TYPE", package.type);
        keys.text(p + ".Description.Text", package.description);
        // Picture and frame share these bounds, so the frame's edge falls exactly on the
        // picture's. Both are drawn at this size and need no scaling.
        const Rect background = layout.packageBackground();
        // Written hidden, like the frame and the name plate, because the games' pictures share one
        // place and would cover each other.
        w.picture(p + ".Background", {.bounds = background, .showing = false},
                  store(studio.files, package.name + "_background", packageBackground(scene, package, background.size())));
        w.picture(p + ".Foreground", {.bounds = background, .showing = false}, frame);
        w.picture(p + ".LOGO", {.bounds = layout.packageLogoPlace(), .showing = false},
                  store(studio.files, package.name + "_logo", packageLogo(scene, package, layout.packageLogo)));
    }
}

// Describes the fixed parts of the menu. The single game entries are not here: this configuration
// supplies the look of a row and a heading, and the catalogue's data is written by packages.
void MainMenuScreen::make(const Studio& studio)
{
    const MenuLayout layout;
    const SceneArt scene(studio.lettering);
    Configuration menu = Configuration::module("MainMenu", studio.registry, studio.files);
    const ToolkitWriter& w = menu.toolkit();
    KeyWriter& keys = menu.keys();

    Canvas backdrop = scene.backdrop({kScreenWidth, kScreenHeight});
    w.zcontainer("MainMenu", {.bounds = {0, 0, kScreenWidth, kScreenHeight}}, store(studio.files, "background", backdrop));

    // The wordmark gets a picture of its own, so it is drawn from (0, 0) on a canvas of the logo's
    // size, and the place on the screen goes into the bounds.
    Canvas logo(layout.logo.width, layout.logo.height);
    scene.casinoWordmark(logo, {0, 0, layout.logo.width, layout.logo.height});
    w.picture("MainMenu.CASINOLOGO", {.bounds = layout.logo}, store(studio.files, "casinologo", logo));
    w.container("MainMenu.GAMEPANEL", {.bounds = layout.gamePanel}, studio.art.dialog);
    w.container("MainMenu.CONTROLS.MENUPANEL", {.bounds = layout.menuPanel}, studio.art.glass);
    // The height is 0 here and just the width is set, equal to that of a row, so headings and rows
    // line up.
    w.component("MainMenu.CONTROLS.CATEGORYPANEL", {.bounds = {0, 0, layout.select.width, 0}});

    const SkinColours black = SkinArt::colours(SkinTheme::Black);
    const ButtonSkin select = listRowSkin(studio.files, layout.select);
    // A pattern for the rows of the game list: it has the size and the look, but stands at (0, 0)
    // and carries no caption.
    w.button("mainmenu.controls.buttons.select",
             {.bounds = {0, 0, layout.select.width, layout.select.height},
              .look = TextLook{.font = {FontFace::Sans, 12, Weight::Bold}, .colour = black.text, .shadow = black.textShadow,
                               .alignment = Alignment::LeftMiddle}},
             select, studio.sounds.softClick);
    const SkinColours green = SkinArt::colours(SkinTheme::Green);
    // Hidden at first, since the intro text occupies the panel until a game is picked.
    w.button("MainMenu.CONTROLS.BUTTONS.START",
             {.bounds = layout.startButton(), .look = styles::buttonText(green.text, green.textShadow, 17), .showing = false},
             studio.art.start, studio.sounds.click);
    w.label("MainMenu.CONTROLS.BUTTONS.MULTILINELABEL",
            {.component = {.bounds = layout.description(), .look = styles::plainText(13)}});
    w.progressBar("MainMenu.CONTROLS.PROGRESSBAR",
                  {.component = {.bounds = layout.progress(), .look = styles::plainText(12, Alignment::CenterMiddle), .showing = false},
                   .border = studio.art.glass,
                   .freeSpace = studio.art.progressFree,
                   .filledSpace = studio.art.progressFilled,
                   .showPercent = true});
    w.textButton("MainMenu.CONTROLS.BUTTONS.CASINO_INTRO",
                 {.bounds = layout.intro(), .look = styles::plainText(15, Alignment::CenterMiddle)});
    // The welcome text is far longer than a line of 360, so the button has to break it; the line
    // breaks within the text separate its paragraphs.
    keys.flag("MainMenu.CONTROLS.BUTTONS.CASINO_INTRO.Button.textShouldWrap", true);
    keys.text("MainMenu.CASINOTEXT.Text",
              "Welcome to Tabrina Casino!\n\nChoose a game from the list on the left to see what it offers, "
              "then press Play Game to take a seat. Games that are not installed yet can be downloaded from here.");
    // Centred on the menu panel: half of 372 below 54 is 240, so a label of 24 starts at 228.
    w.label("MainMenu.CONTROLS.WAITLABEL",
            {.component = {.bounds = {layout.menuPanel.x, layout.menuPanel.y + layout.menuPanel.height / 2 - 12, layout.menuPanel.width, 24},
                           .look = styles::goldText(13, Alignment::CenterMiddle)}});
    w.label("mainmenu.labels.categoryLabel",
            {.component = {.bounds = {0, 0, layout.select.width, layout.headingHeight}, .look = styles::goldText(13, Alignment::LeftBottom)}});
    // The key contains the category's type, for example "mainmenu.categorylabels.DICE.text", which
    // ties a heading to packages with the same type.
    for (const Category& category : categories())
        keys.text("mainmenu.categorylabels." + category.type + ".text", category.heading);

    keys.text("MainMenu.strings.PlayGame.text", "Play Game");
    keys.text("MainMenu.strings.DownloadGame.text", "Download Game");
    keys.text("MainMenu.strings.WaitingToDownload.text", "Queued for download");
    keys.text("MainMenu.strings.Downloading.text", "Downloading... ");
    keys.text("MainMenu.strings.Unpacking.text", "Unpacking... ");
    keys.text("MainMenu.strings.failedDownload", "There was an error while updating...");
    keys.text("MainMenu.strings.DownloadUnavailable.text",
              "This game is not installed, and this casino does not download games. "
              "Please reinstall the casino to get it.");
    // The list names the arguments in the order of their placeholders, text for %s and an integer
    // for %d. A translation or rewording must keep both in number and order.
    keys.format("MainMenu.strings.SavedGame.text", "You have a round of %s in progress (round #%d). It will continue now.",
                {Kind::Text, Kind::Integer});
    keys.format("MainMenu.strings.DownloadSavedGame.text",
                "You have a round of %s in progress (round #%d), but the game is not installed. Download it now?",
                {Kind::Text, Kind::Integer});
    keys.text("MainMenu.strings.savedStateinDisabledGame.text",
              "You have an unfinished round in a game that is now disabled or otherwise unavailable.  "
              "Please contact customer service.  You may still play for fun.");
    keys.text("MainMenu.strings.downloadingGameList.TEXT", "Fetching the list of games...");
    // Games still to be downloaded are dim and installed ones gold. Once selected both turn white,
    // so the colour no longer tells them apart.
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.DOWNLOAD.COLOR", theme::kTextDim);
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.INSTALLED.COLOR", theme::kGoldLight);
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.DOWNLOAD_SELECTED.COLOR", theme::kWhite);
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.INSTALLED_SELECTED.COLOR", theme::kWhite);
    keys.integer("MainMenu.VALUES.BACKGROUND_INSET", kInset);
    keys.integer("MainMenu.VALUES.TEXTOFFSET", 0);
    // Comes after the last key, and covers "MainMenu" alone; the packages' keys are stored with
    // the configuration they were added to.
    menu.store(studio.files);
}

}  // namespace datagen
