/*
 * Writes the keys of the options dialog into the toolkit configuration it is given. One pass runs
 * down the dialog: title and rule, the music and sound switches, one slider definition, the speed
 * row, then the buttons and the version line, which are measured up from the bottom edge. A
 * running y carries the height from row to row, so a taller row pushes down what follows it but
 * not the bottom group. A small helper puts the dialog's prefix before a name.
 */
#include "screens/OptionsDialog.h"

#include "core/Configuration.h"
#include "art/SharedArt.h"
#include "art/SkinArt.h"
#include "sound/SoundBank.h"
#include "Studio.h"
#include "art/Styles.h"

namespace datagen {

namespace {

constexpr std::string_view kPrefix = "zvt.controls.options";
constexpr Size kDialog{470, 316};
constexpr int kMargin = 28;
// Between the speed buttons, and between a switch and its slider (the client places both).
constexpr int kOffset = 8;
// Goes both into the slider's width and into the "slideroffset" key, so the width written here and
// the place the client gives the slider stay in step.
constexpr int kSliderOffset = 14;
constexpr int kSwitchWidth = 128;

// The name goes into the keys and the caption onto the button. The factor falls as the speed
// rises, from 1.0 for Slow to 0.25 for Fastest.
struct SpeedLevel {
    std::string_view name;
    std::string_view caption;
    double factor;
};
constexpr SpeedLevel kSpeeds[] = {{"Slow", "Slow", 1.0}, {"Normal", "Normal", 0.75}, {"Fast", "Fast", 0.5}, {"Fastest", "Fastest", 0.25}};

// Joins prefix and name with a dot: "Controls.OK" becomes "zvt.controls.options.Controls.OK".
std::string key(std::string_view name)
{
    return std::string(kPrefix) + "." + std::string(name);
}

}  // namespace

void OptionsDialog::make(const Studio& studio, Configuration& zvt)
{
    const ToolkitWriter& w = zvt.toolkit();
    KeyWriter& keys = zvt.keys();
    w.component(std::string(kPrefix), {.bounds = {(kScreenWidth - kDialog.width) / 2, (kScreenHeight - kDialog.height) / 2,
                                                  kDialog.width, kDialog.height}});
    keys.integer(key("offset"), kOffset);
    keys.integer(key("slideroffset"), kSliderOffset);
    w.compoundPicture(key("Background"), {.bounds = {0, 0, kDialog.width, kDialog.height}}, studio.art.dialog);
    w.label(key("Controls.Title"), {.component = {.bounds = {0, 16, kDialog.width, 28}, .text = "Options",
                                                  .look = styles::goldText(20, Alignment::CenterMiddle)}});
    // The rule under the title is named outside the dialog's prefix, so its name is written out in
    // full.
    w.component("zvt.controls", {.bounds = {(kDialog.width - studio.art.ruleWidth) / 2, 50, studio.art.ruleWidth, 3}});

    // Each switch shows "on" or "off"; its slider follows it on the same row.
    const SkinColours black = SkinArt::colours(SkinTheme::Black);
    const TextLook switchLook = styles::buttonText(black.text, black.textShadow, 13);
    const int rowHeight = studio.art.selectSize.height;
    // What the row has left after both margins, the switch and the gap: 470 - 28 - (28 + 128 + 14)
    // = 272 pixels.
    const int sliderWidth = kDialog.width - kMargin - (kMargin + kSwitchWidth + kSliderOffset);
    int y = 68;
    const std::pair<std::string_view, std::string_view> switches[] = {{"Music", "Music"}, {"Sound", "Sounds"}};
    for (const auto& [name, caption] : switches) {
        const Rect place{kMargin, y, kSwitchWidth, rowHeight};
        w.button(key("Controls." + std::string(name) + "On"), {.bounds = place, .text = std::string(caption) + ": On", .look = switchLook},
                 studio.art.select, studio.sounds.softClick);
        // Takes the same place as the On button but starts hidden, so one of the pair shows at
        // first.
        w.button(key("Controls." + std::string(name) + "Off"),
                 {.bounds = place, .text = std::string(caption) + ": Off", .look = switchLook, .showing = false},
                 studio.art.select, studio.sounds.softClick);
        y += rowHeight + 12;
    }
    // Only the size counts here, as the client sets the slider beside its switch.
    ScrollbarKeys slider = studio.art.scrollbar({.bounds = {0, 0, sliderWidth, studio.art.scrollWidth}},
                                                SharedArt::BarDirection::Horizontal);
    slider.maxValue = 100;
    w.scrollbar(key("Controls.SlideBar"), slider);

    // The loop has already left 12 pixels under the last switch, so the caption stands 18 below
    // it.
    y += 6;
    w.label(key("Controls.GameSpeed"), {.component = {.bounds = {kMargin, y, kDialog.width - 2 * kMargin, 22}, .text = "Game speed",
                                                      .look = styles::goldText(15, Alignment::CenterMiddle)}});
    y += 22 + 8;
    // The first speed button is placed; the others follow it in a row.
    const int speedWidth = (kDialog.width - 2 * kMargin - 3 * kOffset) / 4;
    // The width is (470 - 56 - 24) / 4 = 97, with 2 pixels lost to the division. Its 4 buttons and
    // 3 gaps must follow the length of kSpeeds.
    for (const SpeedLevel& speed : kSpeeds) {
        w.button(key("Controls." + std::string(speed.name)),
                 {.bounds = {kMargin, y, speedWidth, rowHeight}, .text = std::string(speed.caption), .look = switchLook},
                 studio.art.select, studio.sounds.softClick);
        // One factor goes under both keys, so animations and cards change speed together.
        keys.number(key("Values." + std::string(speed.name) + ".SpeedAnimation"), speed.factor);
        keys.number(key("Values." + std::string(speed.name) + ".CardSpeed"), speed.factor);
    }

    const SkinColours gold = SkinArt::colours(SkinTheme::Gold);
    const Size button = studio.art.textSize;
    // The buttons end 44 pixels above the edge, at 272, which leaves 14 before the version line at
    // 286.
    const int buttonsY = kDialog.height - 44 - button.height;
    w.button(key("Controls.OK"), {.bounds = {kDialog.width / 2 - button.width - 10, buttonsY, button.width, button.height},
                                  .look = styles::buttonText(gold.text, gold.textShadow)},
             studio.art.text, studio.sounds.click);
    w.button(key("Controls.Cancel"), {.bounds = {kDialog.width / 2 + 10, buttonsY, button.width, button.height},
                                      .look = styles::buttonText(gold.text, gold.textShadow)},
             studio.art.text, studio.sounds.click);
    keys.text(key("Strings.OK"), "OK");
    keys.text(key("Strings.CANCEL"), "Cancel");
    w.label(key("Controls.Version"), {.component = {.bounds = {0, kDialog.height - 30, kDialog.width, 14},
                                                    .text = "Tabrina 1.0",
                                                    .look = TextLook{.font = {FontFace::Sans, 10},
                                                                     .colour = theme::kTextDim,
                                                                     .alignment = Alignment::CenterMiddle}}});
}

}  // namespace datagen
