/*
 * Decides whether a configuration key that a lookup missed may be absent. The constructor turns
 * the table of entries into plain patterns: each entry is put in upper case, its alternatives are
 * written out, and parse sorts the result by its placeholder. covers then joins a miss into one
 * key and tries the patterns until one matches. Patterns with an owner also ask the generated set
 * whether that owner exists, so the set must outlive this object.
 */
#include "OptionalKeys.h"

#include "UpperCase.h"

#include <algorithm>
#include <iterator>

namespace keystest {

namespace {

// The placeholders are in upper case because parse sees the patterns only after upperCase,
// although the entries write them in lower case.
constexpr std::string_view kObject = "<OBJECT>";
constexpr std::string_view kFile = "<FILE>";
constexpr std::string_view kAnyLastName = ".<NAME>";

// Only x and y are written for every component; whatever else a screen reads and these entries
// name is meant to fall back to the reader's default.
constexpr OptionalKeys::Entry kEntries[] = {
    // What every object of the toolkit reads about itself.
    {"<object>.Component.{text,textalignment,constantAlpha,width,height,minimumWidth,minimumHeight,maximumWidth,"
     "maximumHeight,preferredWidth,preferredHeight,showing,userdefinedid,tooltip.text,textcolor,textshadow,bgcolor,"
     "textcolorforeground,textcolorshadow,textcolorbackground,polygonRegion.elements}",
     "a component is shown, opaque, unbounded, sized by its layout or picture, and has no text, tip, colours, "
     "identifier or hit polygon unless it says so"},
    {"<object>.Component.font.{face,pointsize}", "a component without a font of its own writes in the default font"},
    {"<object>.font.{bold,italic,underlined}", "a font is plain unless a style is set"},
    {"<object>.Container.border", "a container without border pictures has no border"},
    {"<object>.ZContainer.background", "only whole screens have a background picture; other layers are transparent"},
    // Pictures.
    {"<file>.{Bitmap.file,file}", "a picture named by its file (pieces, cursors, the icon) has no keys of its own"},
    {"<object>.Bitmap.{offsetx,offsety,offset,dither,ApplyDithering}",
     "a picture is drawn where it stands and dithered as the display asks"},
    {"<object>.CompoundBitmap", "a picture without pieces is one bitmap"},
    {"<object>.CompoundBitmap.{northwest,northeast,southwest,southeast,west,east,north,south}.file",
     "a picture in pieces has only the pieces its shape needs"},
    // Controls.
    {"<object>.Button.{downtextcolor,downtextshadow,textShouldWrap}",
     "a pressed button keeps its text colours, and a caption stays on one line"},
    {"<object>.Button.{downAndUntoggledAndEnabled,upAndToggledAndEnabled,downAndToggledAndEnabled,"
     "upAndUntoggledAndDisabled,downAndUntoggledAndDisabled,upAndToggledAndDisabled,downAndToggledAndDisabled}",
     "a button state without pictures shows those of the state it falls back to"},
    {"<object>.Button.upAndUntoggledAndEnabled.CompoundBitmap.{center,northwest,northeast,southwest,southeast,west,"
     "east,north,south}.file",
     "the first state's pictures are read even for a button that is only a caption (the tables' labels)"},
    {"<object>.InvisibleButton.{rightClickSound,disableRightClick,tooltipWhenToggledOn.text}",
     "a right click sounds like a left one and is allowed; a toggled control keeps its tip"},
    {"<object>.Label.{paddingX,paddingY,outlineThickness,showScrollbarIfNecessary}",
     "a label's text is unpadded, without outline, and never scrolls"},
    {"<object>.Animation.{delayBeforeStart,delayBetweenRepetitions,setInvisibleBetweenRepetitions,isCumulative,"
     "endFrame,ignoreAnimationSpeedModifier,currentFrame,frameDelta}",
     "an animation starts at once from its first frame and shows every frame to the last at the game's speed"},
    {"<object>.ButtonBar.{slideSecondValue,HideSound,ShowSound,Slider.showOnMouseOverSlider}",
     "a button bar slides in one step, silently, and only its own button shows it"},
    {"<object>.ChipStack.verticalDeviation", "chips are stacked straight"},
    {"<object>.Coin.selected", "a coin bar starts with its first coin chosen"},
    // Sounds and fonts.
    {"<object>.{Sound,Music}.file",
     "a control or animation without a sound is silent; music names its file under Music, looked up after Sound"},
    {"<object>.{Sound,Music}.volume", "a sound without a volume plays at full volume"},
    {"<object>.Sound.text", "only announcements have a caption"},
    {"<object>.ttf.{BOLDFILE,ITALICFILE,BOLDITALICFILE}", "a face with a single file draws its styles from it"},
    {"zvt.fontdirectory", "fonts are read from the default folder"},
    // The client's screens.
    {"<object>.DLLName", "a module is made by the factory registered under its own name"},
    {"<object>.GameContainer.{Help.Page.TEXT,InfoPanels.elements,backgroundMusic,logoImage,tableLogo}",
     "a screen without a help page, information panels, music or logos shows none"},
    {"specializations.conf.elements", "the set has no specialisation layers"},
    {"login.{autologin,username}", "the login screen neither logs on by itself nor proposes a user name"},
    {"MainMenu.{disable,elbasid}.<name>", "every game of the server's list is offered unless the installation withholds it"},
    {"ZVT.CONTROLS.InvisibleLine.Component.{x,y,font.bold,font.italic,font.underlined}",
     "the box containers' spacer is placed and sized by its container and shows nothing"},
    {"BlackJack.dealerAndCards.dealerHand.cardPosition.{sidewaysAlpha,sidewaysRho}",
     "the dealer never takes a card sideways; only a doubled player hand does"},
};

// Every text the pattern stands for, one alternative of each "{...}" at a time.
std::vector<std::string> expanded(std::string_view pattern)
{
    // Works on the first group only and leaves later ones to the recursion. The group ends at the
    // first '}' after its '{', so groups cannot be nested and each needs its closing brace. A text
    // without a group is returned as it is, which ends the recursion.
    const std::size_t open = pattern.find('{');
    if (open == std::string_view::npos) {
        return {std::string(pattern)};
    }
    const std::size_t close = pattern.find('}', open);
    std::vector<std::string> all;
    std::string_view alternatives = pattern.substr(open + 1, close - open - 1);
    // One pass for each alternative. "<OBJECT>.{SOUND,MUSIC}.FILE" gives "<OBJECT>.SOUND.FILE" and
    // then "<OBJECT>.MUSIC.FILE".
    while (true) {
        const std::size_t comma = alternatives.find(',');
        // When no comma is left, the length npos takes the rest of the group, which is the last
        // alternative.
        const std::string one = std::string(pattern.substr(0, open)) + std::string(alternatives.substr(0, comma)) +
                                std::string(pattern.substr(close + 1));
        // The text after the group may hold further groups, so the results multiply: groups of two
        // and three alternatives give six texts.
        std::ranges::move(expanded(one), std::back_inserter(all));
        if (comma == std::string_view::npos) {
            return all;
        }
        alternatives.remove_prefix(comma + 1);
    }
}

}  // namespace

OptionalKeys::OptionalKeys(const GeneratedSet& set) : set_(set)
{
    for (const Entry& entry : kEntries) {
        // expanded returns strings of its own, so nothing in the loop refers to the upper-cased
        // temporary it was given.
        for (const std::string& each : expanded(upperCase(entry.pattern))) {
            patterns_.push_back(parse(each));
        }
    }
}

OptionalKeys::Pattern OptionalKeys::parse(std::string_view expanded)
{
    // The owner placeholders are looked for first and only at the start of the text. What is kept
    // is the tail with its leading dot, such as ".CONTAINER.BORDER".
    if (expanded.starts_with(kObject)) {
        return {Owner::ObjectOrFile, false, std::string(expanded.substr(kObject.size()))};
    }
    if (expanded.starts_with(kFile)) {
        return {Owner::File, false, std::string(expanded.substr(kFile.size()))};
    }
    if (expanded.ends_with(kAnyLastName)) {
        // The added 1 keeps the dot before the placeholder: "MAINMENU.DISABLE.<NAME>" has 23
        // characters, and 23 - 7 + 1 = 17 leaves "MAINMENU.DISABLE.". With the dot kept, a key
        // such as "MAINMENU.DISABLED" does not match.
        return {Owner::None, true, std::string(expanded.substr(0, expanded.size() - kAnyLastName.size() + 1))};
    }
    // Without a placeholder the text stands for exactly one key, such as "ZVT.FONTDIRECTORY".
    return {Owner::None, false, std::string(expanded)};
}

bool OptionalKeys::covers(const zvt::ConfigMissRecorder::Miss& miss) const
{
    // A miss may name a configuration alone, and then no dot is added. The key is compared as it
    // comes, without a change of case, so misses have to arrive in upper case like the patterns.
    const std::string key = miss.key.empty() ? miss.configuration : miss.configuration + "." + miss.key;
    return std::ranges::any_of(patterns_, [&](const Pattern& pattern) { return matches(pattern, key); });
}

bool OptionalKeys::matches(const Pattern& pattern, std::string_view key) const
{
    if (pattern.anyLastName) {
        // The key must go on after the dot and hold no further one: "MAINMENU.DISABLE.ROULETTE"
        // matches, "MAINMENU.DISABLE.ROULETTE.NOW" does not, and neither does the bare prefix.
        return key.size() > pattern.text.size() && key.starts_with(pattern.text) &&
               key.find('.', pattern.text.size()) == std::string_view::npos;
    }
    if (pattern.owner == Owner::None) {
        return key == pattern.text;
    }
    // A key no longer than the tail has no owner in front and is refused, which also keeps the
    // subtraction below above zero. As the tail begins with a dot, the cut falls between two
    // components and never inside a name.
    if (key.size() <= pattern.text.size() || !key.ends_with(pattern.text)) {
        return false;
    }
    // "ZVT.CONTROLS.TOOLTIP.COMPONENT.MINIMUMWIDTH" less ".COMPONENT.MINIMUMWIDTH" leaves
    // "ZVT.CONTROLS.TOOLTIP", the object the set must know.
    const std::string_view owner = key.substr(0, key.size() - pattern.text.size());
    // A file satisfies both kinds of owner, but configured keys satisfy only ObjectOrFile. So
    // ".BITMAP.FILE" is forgiven below "RESOURCES/SHARED/ICON.PNG", yet stays a miss below the
    // tooltip, which has keys but is no file.
    return set_.holds(owner) || (pattern.owner == Owner::ObjectOrFile && set_.configures(owner));
}

}  // namespace keystest
