/*
 * Draws the main menu and writes its configuration. make() builds the MainMenu module: it stores
 * the backdrop and the logo, lays out the two panels and their controls, writes the texts and
 * saves the module at the end. packages() instead writes the list of games into a configuration
 * that the caller passes in, with three pictures per game. Both take their coordinates from a
 * default MenuLayout, so the package pictures fit the game panel that make() lays out.
 */
#include "MainMenuScreen.h"

#include "Configuration.h"
#include "FileStore.h"
#include "Lettering.h"
#include "SceneArt.h"
#include "SharedArt.h"
#include "Shapes.h"
#include "SkinArt.h"
#include "SoundBank.h"
#include "Studio.h"
#include "Styles.h"

#include <numbers>

namespace datagen {

namespace {

using Kind = PrintfFormat::Kind;

constexpr std::string_view kDirectory = "Resources/mainmenu/";
constexpr int kInset = 10;

// Where the main menu's parts stand. The pictures of the packages are drawn to these sizes.
struct MenuLayout {
    Rect logo{236, 14, 394, 62};
    Rect gamePanel{236, 82, 394, 346};
    Rect menuPanel{8, 82, 220, 346};
    int menuPadding = 10;
    // As wide as the game panel without its insets: 394 - 2 * 10 = 374.
    Size pictures{374, 160};
    int logoHeight = 36;

    // Placed from the panel's right edge: 630 - 10 - 374 = 246. That equals the left inset, 236 +
    // 10, as long as the pictures fill the panel's width.
    Rect packageBackground() const { return {gamePanel.right() - kInset - pictures.width, gamePanel.y + kInset, pictures.width, pictures.height}; }
    Rect packageLogo() const { return {gamePanel.x + kInset, packageBackground().bottom() + 6, pictures.width, logoHeight}; }
    Rect description() const
    {
        // The description gets the height left between the logo and the start button: top is 294 +
        // 4 = 298 and the button starts at 374, so 374 - 298 - 6 = 70 remains. Taller pictures or
        // a taller logo come straight off this height.
        const int top = packageLogo().bottom() + 4;
        return {gamePanel.x + kInset, top, gamePanel.width - 2 * kInset, startButton().y - top - 6};
    }
    Rect startButton() const { return {gamePanel.x + (gamePanel.width - 190) / 2, gamePanel.bottom() - kInset - 44, 190, 44}; }
    // Lies over the start button, centred in its height (12 + 20 + 12 = 44); make() writes both as
    // hidden.
    Rect progress() const { return {gamePanel.x + 40, startButton().y + 12, gamePanel.width - 80, 20}; }
    // Inset twice, which gives 354 by 306. It overlaps the package pictures and the start button,
    // which are written as hidden.
    Rect intro() const { return {gamePanel.x + 2 * kInset, gamePanel.y + 2 * kInset, gamePanel.width - 4 * kInset, gamePanel.height - 4 * kInset}; }
};

// The name also goes into the picture file names, so it must be usable there; displayName and
// description are the texts to show.
struct Package {
    std::string name;
    int code;
    int variation;
    std::string displayName;
    std::string type;
    std::string description;
};

// Built at the first call and kept until the program ends, so the references handed out stay
// valid.
const std::vector<Package>& catalogue()
{
    static const std::vector<Package> kPackages{
        {"BlackJack", 1, 0, "Blackjack", "TABLE",
         "Beat the dealer to 21 without going over. Blackjack pays 3 to 2, insurance 2 to 1. "
         "Play up to three boxes and try the Super 7s side bet: one, two or three sevens pay up to 5000 to 1."},
    };
    return kPackages;
}

Canvas blackjackBackground(const SceneArt& scene, Size size)
{
    Canvas canvas(size.width, size.height, Canvas::Opacity::Opaque);
    scene.felt(canvas, {0, 0, size.width, size.height}, 0);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Without a fresh path cairo_arc() would first draw a line from the current point to the start
    // of the arc.
    cairo_new_path(cr);
    // In cairo y grows downwards, so 0 to pi is the lower half of the circle. At 374 by 160 the
    // centre is at y -144 and the radius is 248, so the curve dips to y 104 in the middle and
    // leaves the picture's sides at about y 19.
    cairo_arc(cr, size.width / 2.0, -size.height * 0.9, size.height * 1.55, 0, std::numbers::pi);
    cairo_set_line_width(cr, 1.5);
    shapes::setColour(cr, theme::kGold.withAlpha(160));
    cairo_stroke(cr);
    cairo_restore(cr);
    scene.goldLettering(canvas, "BLACKJACK PAYS 3 TO 2", size.width / 2.0, 24, 17, size.width * 0.7,
                        static_cast<int>(Lettering::Face::SerifBold));
    scene.card(canvas, 13, size.width * 0.36, size.height * 0.6, -0.18, {64, 90});
    scene.card(canvas, 12, size.width * 0.47, size.height * 0.62, 0.12, {64, 90});
    const std::vector<ChipLook>& looks = ChipArt::looks();
    // The looks are picked by index without a check, so ChipArt::looks() must hold at least five.
    scene.chipStack(canvas, looks[3], size.width * 0.72, size.height * 0.9, 6);
    scene.chipStack(canvas, looks[1], size.width * 0.82, size.height * 0.92, 4);
    scene.chipStack(canvas, looks[4], size.width * 0.9, size.height * 0.86, 3);
    return canvas;
}

Canvas blackjackForeground(Size size)
{
    Canvas canvas(size.width, size.height);
    cairo_t* cr = canvas.cr();
    // A 2-pixel line centred 1 pixel inside the edge fills exactly the outer 2 pixels; on the edge
    // itself half of it would be cut off.
    cairo_rectangle(cr, 1, 1, size.width - 2, size.height - 2);
    cairo_set_line_width(cr, 2.0);
    shapes::verticalGradient(cr, 0, size.height, theme::kGoldLight, theme::kGoldDark);
    cairo_stroke(cr);
    // Gives the four corners: x 8 or 366 and y 8 or 152 at 374 by 160.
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

Canvas blackjackLogo(const SceneArt& scene, Size size)
{
    Canvas canvas(size.width, size.height);
    scene.goldLettering(canvas, "BLACKJACK", size.width * 0.4, size.height / 2.0, size.height * 0.8, size.width * 0.7,
                        static_cast<int>(Lettering::Face::SerifBold));
    cairo_t* cr = canvas.cr();
    shapes::roundedRectangle(cr, size.width * 0.8, size.height * 0.18, size.width * 0.18, size.height * 0.64, 6);
    shapes::setColour(cr, theme::kCardRed);
    cairo_fill(cr);
    shapes::setColour(cr, theme::kWhite);
    // The text is centred on the red badge: 0.8 + 0.18 / 2 = 0.89 across, and 0.18 + 0.64 / 2 =
    // 0.5 down.
    scene.lettering().centred(cr, Lettering::Face::CondensedBold, size.height * 0.42, "SUPER 7s", size.width * 0.89,
                              size.height / 2.0);
    return canvas;
}

// Returns the path it wrote, so a call can stand as the picture argument of a control and the two
// cannot differ. BlackJack_logo becomes Resources/mainmenu/BlackJack_logo.png.
std::string store(FileStore& files, std::string_view name, const Canvas& canvas)
{
    const std::string file = std::string(kDirectory) + std::string(name) + ".png";
    files.write(file, canvas.png(), FileKind::Image);
    return file;
}

}  // namespace

void MainMenuScreen::packages(const Studio& studio, Configuration& main)
{
    const MenuLayout layout;
    const SceneArt scene(studio.lettering);
    const ToolkitWriter& w = main.toolkit();
    KeyWriter& keys = main.keys();
    for (std::size_t i = 0; i < catalogue().size(); ++i) {
        const Package& package = catalogue()[i];
        const std::string p = indexed("main.packages", i) + ".package";
        keys.value(p + ".NAME", package.name);
        keys.integer(p + ".CODE", package.code);
        keys.integer(p + ".VARIATION", package.variation);
        keys.text(p + ".displayname.text", package.displayName);
        keys.value(p + ".TYPE", package.type);
        keys.text(p + ".Description.Text", package.description);
        const Rect background = layout.packageBackground();
        // The picture is drawn at the size of its bounds, so it needs no scaling. The drawing
        // functions are not told the package: the artwork is the same for any row of the
        // catalogue, and just the file name follows the package.
        w.picture(p + ".Background", {.bounds = background, .showing = false},
                  store(studio.files, package.name + "_background", blackjackBackground(scene, background.size())));
        w.picture(p + ".Foreground", {.bounds = background, .showing = false},
                  store(studio.files, package.name + "_foreground", blackjackForeground(background.size())));
        w.picture(p + ".LOGO", {.bounds = layout.packageLogo(), .showing = false},
                  store(studio.files, package.name + "_logo", blackjackLogo(scene, layout.packageLogo().size())));
    }
}

void MainMenuScreen::make(const Studio& studio)
{
    const MenuLayout layout;
    const SceneArt scene(studio.lettering);
    Configuration menu = Configuration::module("MainMenu", studio.registry, studio.files);
    const ToolkitWriter& w = menu.toolkit();
    KeyWriter& keys = menu.keys();

    Canvas backdrop = scene.backdrop({kScreenWidth, kScreenHeight});
    w.zcontainer("MainMenu", {.bounds = {0, 0, kScreenWidth, kScreenHeight}}, store(studio.files, "background", backdrop));

    Canvas logo(layout.logo.width, layout.logo.height);
    scene.casinoWordmark(logo, {0, 0, layout.logo.width, layout.logo.height});
    w.picture("MainMenu.CASINOLOGO", {.bounds = layout.logo}, store(studio.files, "casinologo", logo));
    w.compoundPicture("MainMenu.GAMEPANEL", {.bounds = layout.gamePanel}, studio.art.dialog);
    w.container("MainMenu.CONTROLS.MENUPANEL", {.bounds = layout.menuPanel}, studio.art.glass);
    // The width is the menu panel's less the padding on both sides, 220 - 2 * 10 = 200; the height
    // is left at 0.
    w.component("MainMenu.CONTROLS.CATEGORYPANEL", {.bounds = {0, 0, layout.menuPanel.width - 2 * layout.menuPadding, 0}});

    const SkinColours black = SkinArt::colours(SkinTheme::Black);
    // Written with a size but at position 0, 0, like the category label further down, which shares
    // its width.
    w.button("mainmenu.controls.buttons.select",
             {.bounds = {0, 0, studio.art.menuSelectSize.width, studio.art.menuSelectSize.height},
              .look = TextLook{.font = {FontFace::Sans, 13, Weight::Bold}, .colour = black.text, .shadow = black.textShadow,
                               .alignment = Alignment::LeftMiddle}},
             studio.art.menuSelect, studio.sounds.softClick);
    const SkinColours green = SkinArt::colours(SkinTheme::Green);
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
    keys.flag("MainMenu.CONTROLS.BUTTONS.CASINO_INTRO.Button.textShouldWrap", true);
    keys.text("MainMenu.CASINOTEXT.Text",
              "Welcome to Tabrina Casino!\n\nChoose a game from the list on the left. "
              "You are playing for fun: your chips are free, and when they run low the cashier tops them up.");
    // Centred on the menu panel: the top is 82 + 346 / 2 - 12 = 243, and half the label's height
    // of 24 further down is the panel's middle, 255.
    w.label("MainMenu.CONTROLS.WAITLABEL",
            {.component = {.bounds = {layout.menuPanel.x, layout.menuPanel.y + layout.menuPanel.height / 2 - 12, layout.menuPanel.width, 24},
                           .look = styles::goldText(13, Alignment::CenterMiddle)}});
    w.label("mainmenu.labels.categoryLabel",
            {.component = {.bounds = {0, 0, studio.art.menuSelectSize.width, 24}, .look = styles::goldText(15, Alignment::LeftMiddle)}});
    keys.text("mainmenu.categorylabels.TABLE.text", "Table Games");

    keys.text("MainMenu.strings.PlayGame.text", "Play Game");
    keys.text("MainMenu.strings.DownloadGame.text", "Download Game");
    keys.text("MainMenu.strings.WaitingToDownload.text", "Queued for download");
    keys.text("MainMenu.strings.Downloading.text", "Downloading... ");
    keys.text("MainMenu.strings.Unpacking.text", "Unpacking... ");
    keys.text("MainMenu.strings.failedDownload", "There was an error while updating...");
    // The kinds list the placeholders in order, %s as Text and %d as Integer, so a text whose
    // placeholders change needs a new list too. The same holds for the next message.
    keys.format("MainMenu.strings.SavedGame.text", "You have a round of %s in progress (round #%d). It will continue now.",
                {Kind::Text, Kind::Integer});
    keys.format("MainMenu.strings.DownloadSavedGame.text",
                "You have a round of %s in progress (round #%d), but the game is not installed. Download it now?",
                {Kind::Text, Kind::Integer});
    keys.text("MainMenu.strings.savedStateinDisabledGame.text",
              "You have an unfinished round in a game that is now disabled or otherwise unavailable.  "
              "Please contact customer service.  You may still play for fun.");
    keys.text("MainMenu.strings.downloadingGameList.TEXT", "Fetching the list of games...");
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.DOWNLOAD.COLOR", theme::kTextDim);
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.INSTALLED.COLOR", theme::kGoldLight);
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.DOWNLOAD_SELECTED.COLOR", theme::kWhite);
    keys.colour("MainMenu.CONTROLS.BUTTONS_COLORS.INSTALLED_SELECTED.COLOR", theme::kWhite);
    // Publishes the inset that MenuLayout uses, so that the number is kept in one place.
    keys.integer("MainMenu.VALUES.BACKGROUND_INSET", kInset);
    keys.integer("MainMenu.VALUES.TEXTOFFSET", 0);
    // Comes last, so that the controls and keys written above are part of the module when it is
    // stored.
    menu.store(studio.files);
}

}  // namespace datagen
