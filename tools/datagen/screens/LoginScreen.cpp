/*
 * Draws the login screen's pictures, writes them as PNG files and fills one configuration with the
 * places, looks and texts of its panels. The helpers return canvases or the names of stored
 * pictures, and make hands those names to the toolkit writer as it describes each component.
 * Places come from one LoginLayout value, so a panel and the controls inside it are computed from
 * the same sizes. The intro panel is written first; the mode, credentials, waiting and download
 * panels are written as not showing. Storing the configuration is the last step, once its keys are
 * set.
 */
#include "screens/LoginScreen.h"

#include "core/Configuration.h"
#include "core/FileStore.h"
#include "art/Lettering.h"
#include "art/SceneArt.h"
#include "art/SharedArt.h"
#include "art/Shapes.h"
#include "art/SkinArt.h"
#include "sound/SoundBank.h"
#include "Studio.h"
#include "art/Styles.h"

namespace datagen {

namespace {

constexpr std::string_view kDirectory = "Resources/login/";

// Where the login screen's parts stand; panels are centred on the screen.
struct LoginLayout {
    Rect title{120, 18, 400, 84};
    Rect gamePanel = centred({400, 280}, 22);
    // Relative to gamePanel, not to the screen: 10 + 380 + 10 makes up the panel's width of 400.
    Rect introPicture{10, 10, 380, 196};
    // Also relative to gamePanel: 95 on either side of 210 fills its width, and the button runs
    // from 218 to 264, between the picture's end at 206 and the panel's at 280.
    Rect casinoLink{95, 218, 210, 46};
    Size linkButton{200, 34};
    Rect modePanel = centred({280, 196});
    Rect credentialsPanel = centred({380, 214});
    Rect waitPanel = centred({330, 156});
    Rect downloadPanel = centred({470, 130});

    // Halves the space left over on each axis, then moves the result down by the given amount. On
    // a 640 x 480 screen {400, 280} with 22 down would stand at (120, 122). A size larger than the
    // screen gives a negative corner.
    static Rect centred(Size size, int down = 0)
    {
        return {(kScreenWidth - size.width) / 2, (kScreenHeight - size.height) / 2 + down, size.width, size.height};
    }
    // Computed from linkButton, so a new button size keeps the bar centred with its lower edge 8
    // above the screen's.
    Rect linkBar() const { return {(kScreenWidth - linkButton.width) / 2, kScreenHeight - linkButton.height - 8, linkButton.width, linkButton.height}; }
};

// The returned string is what the toolkit writer takes as the picture of a component, so a picture
// is written before the keys that refer to it.
std::string store(FileStore& files, std::string_view name, const Canvas& canvas)
{
    return files.writePicture(kDirectory, name, canvas.png());
}

// Cards and chips are laid on in order, a later one covering an earlier one where they meet. Their
// places are fixed numbers that do not follow the screen's size; the wordmark alone takes its
// place from the layout.
Canvas background(const SceneArt& scene, const LoginLayout& layout)
{
    Canvas canvas = scene.backdrop({kScreenWidth, kScreenHeight});
    scene.casinoWordmark(canvas, layout.title);
    // The indices below go up to 4 and are not checked, so the list must hold at least five looks.
    const std::vector<ChipLook>& looks = ChipArt::looks();
    scene.card(canvas, 0, 58, 400, -0.35, {64, 90});
    scene.card(canvas, 24, 92, 392, -0.1, {64, 90});
    scene.chipStack(canvas, looks[4], 560, 430, 7);
    scene.chipStack(canvas, looks[2], 598, 440, 4);
    scene.chip(canvas, looks[1], 540, 446, 34);
    return canvas;
}

// Starts with felt over the whole area because the canvas is opaque, then adds lettering, cards
// and chips on top. Lettering and cards follow the given width; heights and chip places are fixed
// for a picture of 380 x 196.
Canvas introPicture(const SceneArt& scene, Size size)
{
    Canvas canvas(size.width, size.height, Canvas::Opacity::Opaque);
    scene.felt(canvas, {0, 0, size.width, size.height}, 0);
    scene.goldLettering(canvas, "WELCOME", size.width / 2.0, 30, 30, size.width * 0.6, static_cast<int>(Lettering::Face::SerifBold));
    cairo_t* cr = canvas.cr();
    shapes::setColour(cr, theme::kCream);
    scene.lettering().centred(cr, Lettering::Face::Sans, 13, "Blackjack, chips and cards: your table is ready.", size.width / 2.0, 58);
    // In the card codes that the main menu spells out, 13 is the ace of spades and 25 down to 22
    // are its king to ten: a royal flush.
    constexpr std::array<int, 5> kHand{13, 25, 24, 23, 22};
    for (std::size_t i = 0; i < kHand.size(); ++i) {
        // Offsets run from -2 to 2 around the middle card. At a width of 380 the cards stand at x
        // 118, 154, 190, 226 and 262; the outer ones lie 10 lower and turn by 0.24 radians, which
        // makes the fan.
        const double offset = static_cast<double>(i) - 2.0;
        scene.card(canvas, kHand[i], size.width / 2.0 + offset * 36, 128 + std::abs(offset) * 5, offset * 0.12, {58, 82});
    }
    const std::vector<ChipLook>& looks = ChipArt::looks();
    scene.chipStack(canvas, looks[1], 50, 186, 5);
    scene.chipStack(canvas, looks[3], 330, 186, 6);
    return canvas;
}

// Shortens the component descriptions below. The last argument matters for panels: false keeps one
// hidden at first, so it does not cover the intro.
ComponentKeys at(Rect bounds, std::string text = {}, std::optional<TextLook> look = std::nullopt, bool showing = true)
{
    return {.bounds = bounds, .text = std::move(text), .look = look, .showing = showing};
}

}  // namespace

void LoginScreen::make(const Studio& studio)
{
    const LoginLayout layout;
    const SceneArt scene(studio.lettering);
    Configuration login = Configuration::module("login", studio.registry, studio.files);
    const ToolkitWriter& w = login.toolkit();
    KeyWriter& keys = login.keys();
    const SkinArt skins;
    const SkinColours gold = SkinArt::colours(SkinTheme::Gold);
    const SkinColours green = SkinArt::colours(SkinTheme::Green);
    const TextLook goldButton = styles::buttonText(gold.text, gold.textShadow, 15);

    w.zcontainer("Login", {.bounds = {0, 0, kScreenWidth, kScreenHeight}}, store(studio.files, "background", background(scene, layout)));

    // The intro: a picture and the casino's own link.
    w.container("Login.gamepanel", {.bounds = layout.gamePanel}, studio.art.dialog);
    w.picture("Login.images.main", {.bounds = layout.introPicture}, store(studio.files, "intro", introPicture(scene, layout.introPicture.size())));
    // Names the link; the same word continues the keys of its button, name and url below, so the
    // four must change together.
    keys.value("Login.links", "casino");
    w.button("login.links.casino", at(layout.casinoLink, "Enter the Casino", styles::buttonText(green.text, green.textShadow, 17)),
             studio.art.start, studio.sounds.click);
    keys.text("login.links.casino.name.text", "Enter the Casino");
    keys.text("login.links.casino.url.text", "casino");

    // Link bar styles: one link, or a row joined at the sides.
    const std::pair<std::string_view, SkinArt::Joint> joints[] = {{"single", SkinArt::Joint::Single},
                                                                  {"left", SkinArt::Joint::Left},
                                                                  {"middle", SkinArt::Joint::Middle},
                                                                  {"right", SkinArt::Joint::Right}};
    // One name serves twice: "left" gives the picture base "link_left" and the key
    // "login.leftLinkButton". All four styles get the same bounds, since they describe a look and
    // not a place in a row.
    for (const auto& [name, joint] : joints) {
        const ButtonSkin skin = skins.linkButton(studio.files, std::string(kDirectory) + "link_" + std::string(name), SkinTheme::Gold,
                                                 layout.linkButton, joint);
        w.button("login." + std::string(name) + "LinkButton", at(layout.linkBar(), {}, goldButton), skin, studio.sounds.click);
    }

    // Mode selection: three wide buttons in a column.
    const Size wide = studio.art.textWideSize;
    w.container("login.selectgamemode", at(layout.modePanel, {}, std::nullopt, false), studio.art.dialog);
    // Bounds inside a panel count from the panel's corner, so the centring uses the panel's width
    // and not the screen's.
    const int wideX = (layout.modePanel.width - wide.width) / 2;
    const std::pair<std::string_view, std::string_view> modes[] = {
        {"real", "Play for Real"}, {"fun", "Play for Fun"}, {"exit", "Back"}};
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        const std::string p = "login.selectgamemode." + std::string(modes[i].first);
        // Each button starts its own height plus 16 below the one before. With a height of 36 the
        // tops are 28, 80 and 132, which leaves 28 below the last one in the panel's 196; taller
        // buttons eat into that margin.
        w.component(p, at({wideX, 28 + static_cast<int>(i) * (wide.height + 16), wide.width, wide.height}));
        keys.text(p + ".TEXT", modes[i].second);
    }

    // User name and password.
    const Rect form = layout.credentialsPanel;
    w.container("Login.usernameAndPassword", at(form, {}, std::nullopt, false), studio.art.dialog);
    const TextLook fieldLook{.font = {FontFace::Sans, 14}, .colour = theme::kInk, .alignment = Alignment::LeftMiddle};
    // Describes what the two input fields have in common. The width is zero here because the real
    // bounds are written for each field further down.
    w.component("login.controls.inputtext", {.bounds = {0, 0, 0, studio.art.entry.size.height}, .look = fieldLook});
    w.compound("login.controls.inputtext.InputText", studio.art.entry);
    login.keys().colour("login.controls.inputtext.InputText.SelForeground", theme::kWhite);
    const int labelX = 24;
    const int fieldX = 140;
    // The label is 108 wide and ends at 132, 8 short of the field at 140. The fields are 216 wide
    // and end at 356, which keeps the same margin of 24 on the right as on the left.
    w.label("Login.usernameDescription", {.component = at({labelX, 30, fieldX - labelX - 8, 26}, "User name", styles::plainText(14, Alignment::LeftMiddle))});
    w.label("Login.passwordDescription", {.component = at({labelX, 72, fieldX - labelX - 8, 26}, "Password", styles::plainText(14, Alignment::LeftMiddle))});
    w.component("Login.usernameAndPassword.username", at({fieldX, 30, form.width - fieldX - 24, 26}));
    w.component("Login.usernameAndPassword.password", at({fieldX, 72, form.width - fieldX - 24, 26}));
    // Remembering is the player's choice, asked beside the fields.
    const SkinColours black = SkinArt::colours(SkinTheme::Black);
    w.button("Login.usernameAndPassword.remember",
             at({fieldX, 112, 150, studio.art.selectSize.height}, {}, styles::buttonText(black.text, black.textShadow, 13)),
             studio.art.select, studio.sounds.softClick);
    keys.text("Login.usernameAndPassword.remember.TEXT", "Remember me");
    const Size small = studio.art.textSize;
    // Measured up from the panel's lower edge, so taller buttons grow towards the remember button
    // that starts at 112.
    const int rowY = form.height - 24 - small.height;
    const std::pair<std::string_view, std::string_view> formButtons[] = {{"back", "Back"}, {"signup", "Sign up"}, {"ok", "OK"}};
    // Three buttons leave four equal gaps. With buttons 80 wide the gap is (380 - 240) / 4 = 35
    // and they start at 35, 150 and 265. Buttons wider than 126 no longer fit the row.
    const int gap = (form.width - 3 * small.width) / 4;
    for (std::size_t i = 0; i < std::size(formButtons); ++i) {
        const std::string p = "Login.usernameAndPassword." + std::string(formButtons[i].first);
        w.button(p, at({gap + static_cast<int>(i) * (small.width + gap), rowY, small.width, small.height}, {},
                       styles::buttonText(gold.text, gold.textShadow)),
                 studio.art.text, studio.sounds.click);
        keys.text(p + ".TEXT", formButtons[i].second);
    }

    // Waiting: a message, the turning chip and a cancel button.
    const Rect wait = layout.waitPanel;
    w.container("login.waitpanel", at(wait, {}, std::nullopt, false), studio.art.dialog);
    // The label gets no text here; messages such as "Logging on..." are stored on their own under
    // login.strings below.
    w.label("login.pleasewait", {.component = at({16, 18, wait.width - 32, 24}, {}, styles::goldText(15, Alignment::CenterMiddle))});
    const Size spinner = studio.art.spinner.size;
    w.animation("login.controls.animations.wait", at({(wait.width - spinner.width) / 2, 48, spinner.width, spinner.height}),
                {.frames = studio.art.spinner, .delayBetweenFrames = 80, .repetitions = -1});
    w.button("login.waitpanel.cancel", at({(wait.width - small.width) / 2, wait.height - 18 - small.height, small.width, small.height},
                                          {}, styles::buttonText(gold.text, gold.textShadow)),
             studio.art.text, studio.sounds.click);

    // Download progress.
    const Rect download = layout.downloadPanel;
    w.container("login.downloadpanel", at(download, {}, std::nullopt, false), studio.art.dialog);
    // Margins of 24 on both sides leave the bar 422 of the panel's 470. It ends at 50, and the
    // cancel button is placed from the lower edge up.
    w.progressBar("login.controls.progressbar",
                  {.component = at({24, 26, download.width - 48, 24}, {}, styles::plainText(12, Alignment::CenterMiddle)),
                   .border = studio.art.glass,
                   .freeSpace = studio.art.progressFree,
                   .filledSpace = studio.art.progressFilled,
                   .showPercent = true});
    w.button("login.downloadpanel.cancel",
             at({(download.width - small.width) / 2, download.height - 14 - small.height, small.width, small.height}, {},
                styles::buttonText(gold.text, gold.textShadow)),
             studio.art.text, studio.sounds.click);

    keys.text("login.strings.CheckingUpdates.TEXT", "Checking for updates...");
    keys.text("login.strings.cancel.TEXT", "Cancel");
    keys.text("login.strings.Connecting.TEXT", "Connecting to the casino...");
    keys.text("login.strings.LoggingOn.TEXT", "Logging on...");
    keys.text("login.strings.Downloading.TEXT", "Downloading");
    keys.text("login.strings.Unpacking.TEXT", "Unpacking");
    keys.text("login.strings.mustRestart.text", "The casino has been updated and must restart now.");
    keys.text("Login.strings.ServerTimedOut.text", "The casino server did not answer in time. Please try again.");
    keys.text("Login.URLS.SIGNUP.TEXT", "https://www.tabrina.invalid/signup");
    keys.text("login.urls.efs.text", "https://www.tabrina.invalid/cashier");
    // Must stay behind the last key, so that the stored configuration holds all of them.
    login.store(studio.files);
}

}  // namespace datagen
