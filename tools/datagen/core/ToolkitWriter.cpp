/*
 * Turns structures of settings into dotted key names and hands the values to the KeyWriter. Small
 * helpers such as component, bitmap, compound and sound write one aspect of an object; the helpers
 * for larger objects call them with a longer prefix, so names grow by nesting, as in
 * "bar.ButtonBar.Background.Images(0).Image.Bitmap.file". Several settings are left out when they
 * hold a neutral value such as 0 or an empty text. Structures that break a size or content rule
 * raise DataSetError, in some cases after part of the object has been written.
 */
#include "core/ToolkitWriter.h"

#include "core/DataSetError.h"

namespace datagen {

// An empty prefix gets no special treatment: joined("", "x") gives ".x".
std::string joined(std::string_view prefix, std::string_view key)
{
    std::string result(prefix);
    result += '.';
    result += key;
    return result;
}

std::string indexed(std::string_view prefix, std::size_t index)
{
    return std::string(prefix) + "(" + std::to_string(index) + ")";
}

namespace {

std::string_view methodName(TransitionMethod method)
{
    switch (method) {
    case TransitionMethod::Fade:
        return "Fade";
    case TransitionMethod::SlideBySize:
        return "SlideBySize";
    case TransitionMethod::SlideByValue:
        return "SlideByValue";
    case TransitionMethod::SlideDiagonally:
        return "SlideDiagonally";
    }
    // The switch covers the four enumerators; this line gives a defined result for a value cast
    // from outside them.
    return "Fade";
}

}  // namespace

void ToolkitWriter::font(std::string_view prefix, const FontSpec& font) const
{
    keys_.value(joined(prefix, "font.face"), faceName(font.face));
    keys_.integer(joined(prefix, "font.pointsize"), font.pointSize);
    if (font.weight == Weight::Bold) {
        keys_.flag(joined(prefix, "font.bold"), true);
    }
}

// Point 0 of a prefix "r" becomes "r(0).point.x" and "r(0).point.y". An empty list writes nothing,
// which lets component and coinBar call this without a test of their own.
void ToolkitWriter::polygon(std::string_view prefix, const std::vector<Point>& points) const
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string point = joined(indexed(prefix, i), "point");
        keys_.integer(joined(point, "x"), points[i].x);
        keys_.integer(joined(point, "y"), points[i].y);
    }
}

// The common part of nearly every object, written below "<prefix>.Component". Position is
// unconditional, while the other settings appear when they are set or differ from their neutral
// value. Passing {} is therefore a valid way to ask for a plain component, as image3D and the
// background of buttonBar do.
void ToolkitWriter::component(std::string_view prefix, const ComponentKeys& component) const
{
    const std::string p = joined(prefix, "Component");
    keys_.integer(joined(p, "x"), component.bounds.x);
    keys_.integer(joined(p, "y"), component.bounds.y);
    // Width and height are tested separately, so a component may fix one and leave out the other;
    // zero and negative sizes are not written.
    if (component.bounds.width > 0) {
        keys_.integer(joined(p, "width"), component.bounds.width);
    }
    if (component.bounds.height > 0) {
        keys_.integer(joined(p, "height"), component.bounds.height);
    }
    if (component.minimum) {
        keys_.integer(joined(p, "minimumWidth"), component.minimum->width);
        keys_.integer(joined(p, "minimumHeight"), component.minimum->height);
    }
    if (!component.text.empty()) {
        keys_.text(joined(p, "text"), component.text);
    }
    // A look brings font, text colour and alignment together; shadow and background colour are
    // optional within it. The font keys land below Component, as in
    // "<prefix>.Component.font.face".
    if (component.look) {
        const TextLook& look = *component.look;
        font(p, look.font);
        keys_.colour(joined(p, "textcolor"), look.colour);
        if (look.shadow) {
            keys_.colour(joined(p, "textshadow"), *look.shadow);
        }
        if (look.background) {
            keys_.colour(joined(p, "bgcolor"), *look.background);
        }
        keys_.alignment(joined(p, "textalignment"), look.alignment);
    }
    if (!component.tooltip.empty()) {
        keys_.text(joined(p, "tooltip.text"), component.tooltip);
    }
    // Visibility is written just for hidden components, so this key never appears with the value
    // true.
    if (!component.showing) {
        keys_.flag(joined(p, "showing"), false);
    }
    if (component.userId) {
        keys_.integer(joined(p, "userdefinedid"), *component.userId);
    }
    polygon(joined(p, "polygonRegion"), component.region);
}

void ToolkitWriter::bitmap(std::string_view prefix, std::string_view file) const
{
    keys_.file(joined(prefix, "Bitmap.file"), file, FileKind::Image);
}

void ToolkitWriter::noBitmap(std::string_view prefix) const
{
    keys_.noFile(joined(prefix, "Bitmap.file"));
}

// Writes the pieces that have a file name and skips the empty ones, so a picture may consist of
// the center alone. At least one piece is required. The name of a piece is part of the key:
// "<prefix>.CompoundBitmap.northwest.file".
void ToolkitWriter::compound(std::string_view prefix, const CompoundArt& art) const
{
    // The pairs refer to the strings inside art instead of copying them, which is fine because the
    // array lives no longer than this call.
    const std::pair<std::string_view, const std::string&> pieces[] = {
        {"center", art.center},       {"northwest", art.northwest}, {"northeast", art.northeast},
        {"southwest", art.southwest}, {"southeast", art.southeast}, {"west", art.west},
        {"east", art.east},           {"north", art.north},         {"south", art.south},
    };
    bool any = false;
    for (const auto& [piece, file] : pieces) {
        if (!file.empty()) {
            keys_.file(joined(prefix, "CompoundBitmap." + std::string(piece) + ".file"), file, FileKind::Image);
            any = true;
        }
    }
    // With no piece found the loop has written nothing, but the caller may already have written
    // the component keys for this object.
    if (!any) {
        throw DataSetError("a compound bitmap without pieces: " + std::string(prefix));
    }
}

void ToolkitWriter::container(std::string_view prefix, const ComponentKeys& component,
                              const std::optional<CompoundArt>& border) const
{
    // The parameter hides the method of the same name, so this-> is needed here and in the similar
    // helpers below.
    this->component(prefix, component);
    if (border) {
        compound(joined(prefix, "Container.border"), *border);
    }
}

// The background is a single bitmap below "ZContainer.background", and it is always written;
// container has an optional border made of pieces instead.
void ToolkitWriter::zcontainer(std::string_view prefix, const ComponentKeys& component, std::string_view background) const
{
    this->component(prefix, component);
    bitmap(joined(prefix, "ZContainer.background"), background);
}

// Unlike the background of zcontainer, the bitmap hangs directly on the object's own prefix:
// "<prefix>.Bitmap.file".
void ToolkitWriter::picture(std::string_view prefix, const ComponentKeys& component, std::string_view file) const
{
    this->component(prefix, component);
    bitmap(prefix, file);
}

void ToolkitWriter::compoundPicture(std::string_view prefix, const ComponentKeys& component, const CompoundArt& art) const
{
    this->component(prefix, component);
    compound(prefix, art);
}

// The up and down pictures are mandatory, since compound throws when it gets no piece. The other
// three states are skipped when unset, but one that is set must also have at least one piece.
void ToolkitWriter::buttonSkin(std::string_view prefix, const ButtonSkin& skin) const
{
    compound(joined(prefix, "Button.upAndUntoggledAndEnabled"), skin.up);
    compound(joined(prefix, "Button.downAndUntoggledAndEnabled"), skin.down);
    if (skin.disabled) {
        compound(joined(prefix, "Button.upAndUntoggledAndDisabled"), *skin.disabled);
    }
    if (skin.toggledUp) {
        compound(joined(prefix, "Button.upAndToggledAndEnabled"), *skin.toggledUp);
    }
    if (skin.toggledDown) {
        compound(joined(prefix, "Button.downAndToggledAndEnabled"), *skin.toggledDown);
    }
}

// The click sound uses the button's own prefix, so its key is "<prefix>.Sound.file", beside the
// Component and Button keys.
void ToolkitWriter::button(std::string_view prefix, const ComponentKeys& component, const ButtonSkin& skin,
                           const std::optional<SoundKeys>& click) const
{
    this->component(prefix, component);
    buttonSkin(prefix, skin);
    if (click) {
        sound(prefix, *click);
    }
}

void ToolkitWriter::textButton(std::string_view prefix, const ComponentKeys& component) const
{
    this->component(prefix, component);
}

void ToolkitWriter::invisibleButton(std::string_view prefix, const ComponentKeys& component,
                                    const std::optional<SoundKeys>& click) const
{
    this->component(prefix, component);
    if (click) {
        sound(prefix, *click);
    }
}

// Builds on container, so the border is found below "Container.border" and not below "Label". The
// four label settings are left out at 0 or false; negative paddings are written because the test
// is for a difference from 0.
void ToolkitWriter::label(std::string_view prefix, const LabelKeys& label) const
{
    container(prefix, label.component, label.border);
    if (label.paddingX != 0) {
        keys_.integer(joined(prefix, "Label.paddingX"), label.paddingX);
    }
    if (label.paddingY != 0) {
        keys_.integer(joined(prefix, "Label.paddingY"), label.paddingY);
    }
    if (label.outlineThickness != 0) {
        keys_.integer(joined(prefix, "Label.outlineThickness"), label.outlineThickness);
    }
    if (label.showScrollbarIfNecessary) {
        keys_.flag(joined(prefix, "Label.showScrollbarIfNecessary"), true);
    }
}

void ToolkitWriter::animation(std::string_view prefix, const ComponentKeys& component, const AnimationKeys& animation) const
{
    // Checked before the first key, so an animation refused here leaves none of its own keys
    // behind.
    if (animation.frames.frames.empty()) {
        throw DataSetError("an animation without frames: " + std::string(prefix));
    }
    this->component(prefix, component);
    const std::string p = joined(prefix, "Animation");
    keys_.integer(joined(p, "delayBetweenFrames"), animation.delayBetweenFrames);
    if (animation.delayBeforeStart != 0) {
        keys_.integer(joined(p, "delayBeforeStart"), animation.delayBeforeStart);
    }
    if (animation.delayBetweenRepetitions != 0) {
        keys_.integer(joined(p, "delayBetweenRepetitions"), animation.delayBetweenRepetitions);
    }
    // Repetitions are written even at 0, unlike the two optional delays and the current frame,
    // whose value 0 is left out.
    keys_.integer(joined(p, "numberOfRepetitions"), animation.repetitions);
    keys_.flag(joined(p, "setInvisibleWhileStopped"), animation.invisibleWhileStopped);
    if (animation.currentFrame != 0) {
        keys_.integer(joined(p, "currentFrame"), animation.currentFrame);
    }
    // Frames are numbered from 0 in list order: three frames give "FrameBitmaps(0).Bitmap.file" to
    // "FrameBitmaps(2).Bitmap.file".
    for (std::size_t i = 0; i < animation.frames.frames.size(); ++i) {
        bitmap(indexed(joined(p, "FrameBitmaps"), i), animation.frames.frames[i]);
    }
    if (animation.sound) {
        sound(prefix, *animation.sound);
    }
}

void ToolkitWriter::sound(std::string_view prefix, const SoundKeys& sound) const
{
    keys_.file(joined(prefix, "Sound.file"), sound.file, FileKind::Sound);
    // Comparing exactly is enough here, because the default of SoundKeys is the same literal 1.0.
    // A volume that was computed and came out slightly different would be written.
    if (sound.volume != 1.0) {
        keys_.number(joined(prefix, "Sound.volume"), sound.volume);
    }
}

// Differs from sound in that the volume is always written, even at 1.0.
void ToolkitWriter::music(std::string_view prefix, const SoundKeys& music) const
{
    keys_.file(joined(prefix, "Music.file"), music.file, FileKind::Sound);
    keys_.number(joined(prefix, "Music.volume"), music.volume);
}

// The second sound of the list becomes "<prefix>.RandomSound(1).Sound.file". An empty list writes
// nothing and is not an error.
void ToolkitWriter::randomSound(std::string_view prefix, const std::vector<SoundKeys>& sounds) const
{
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        sound(indexed(joined(prefix, "RandomSound"), i), sounds[i]);
    }
}

// The bar's own component keys stay at the prefix, while everything else goes below
// "<prefix>.ButtonBar". Slider and ButtonContainer are written for every bar; the background and
// the two sounds are optional.
void ToolkitWriter::buttonBar(std::string_view prefix, const ButtonBarKeys& bar) const
{
    component(prefix, bar.component);
    const std::string p = joined(prefix, "ButtonBar");
    keys_.integer(joined(p, "hideTime"), bar.hideTime);
    keys_.flag(joined(p, "hideAtStartup"), bar.hideAtStartup);
    keys_.value(joined(p, "method"), methodName(bar.method));
    if (bar.slideValue != 0) {
        keys_.integer(joined(p, "slideValue"), bar.slideValue);
    }
    if (bar.slideSecondValue != 0) {
        keys_.integer(joined(p, "slideSecondValue"), bar.slideSecondValue);
    }
    // Background is a component of its own with default settings, and it exists only when there is
    // a picture to hold. Its pictures start at 0, 0 with their given sizes, so list order and size
    // are what this code passes on about their layout.
    if (!bar.background.empty()) {
        const std::string background = joined(p, "Background");
        component(background, {});
        for (std::size_t i = 0; i < bar.background.size(); ++i) {
            const auto& [file, size] = bar.background[i];
            picture(joined(indexed(joined(background, "Images"), i), "Image"),
                    {.bounds = {0, 0, size.width, size.height}}, file);
        }
    }
    component(joined(p, "Slider"), bar.slider);
    component(joined(p, "ButtonContainer"), bar.container);
    if (bar.hideSound) {
        sound(joined(p, "HideSound"), *bar.hideSound);
    }
    if (bar.showSound) {
        sound(joined(p, "ShowSound"), *bar.showSound);
    }
}

void ToolkitWriter::chipStack(std::string_view prefix, const ChipStackKeys& stack) const
{
    // Both lists must be filled, and this is tested before any key is written.
    if (stack.denominations.empty() || stack.positions.empty()) {
        throw DataSetError("a chip stack needs denominations and positions: " + std::string(prefix));
    }
    component(prefix, stack.component);
    const std::string p = joined(prefix, "ChipStack");
    if (stack.verticalDeviation != 0.0) {
        keys_.number(joined(p, "verticalDeviation"), stack.verticalDeviation);
    }
    keys_.integer(joined(p, "maxStackHeightShown"), stack.maxStackHeight);
    if (stack.initPositionIndex) {
        keys_.integer(joined(p, "initPositionIndex"), *stack.initPositionIndex);
    }
    for (std::size_t i = 0; i < stack.denominations.size(); ++i) {
        // The key name repeats the kind after the index: the first chip's value is at
        // "ChipStack.denominators(0).denominator.centValue".
        const std::string d = joined(indexed(joined(p, "denominators"), i), "denominator");
        bitmap(d, stack.denominations[i].file);
        keys_.integer(joined(d, "centValue"), stack.denominations[i].cents);
        keys_.integer(joined(d, "thickness"), stack.denominations[i].thickness);
    }
    for (std::size_t j = 0; j < stack.positions.size(); ++j) {
        const std::string t = joined(indexed(joined(p, "tablePositions"), j), "tablePosition");
        keys_.integer(joined(t, "x"), stack.positions[j].x);
        keys_.integer(joined(t, "y"), stack.positions[j].y);
    }
}

// A coin bar is a button bar with extra keys at the same prefix, so buttonBar does the shared
// part. Distance and hit region are written once for all coins; each coin is then an animation
// with a value, and selection is written just where it is true. Nothing here limits how many coins
// are selected.
void ToolkitWriter::coinBar(std::string_view prefix, const CoinBarKeys& bar) const
{
    buttonBar(prefix, bar.bar);
    const std::string common = joined(prefix, "CoinBar.CommonForCoins");
    keys_.integer(joined(common, "distanceBetweenCoins"), bar.distanceBetweenCoins);
    polygon(joined(common, "polygonRegion"), bar.coinRegion);
    for (std::size_t i = 0; i < bar.coins.size(); ++i) {
        const CoinKeys& coin = bar.coins[i];
        const std::string c = joined(indexed(joined(prefix, "CoinBar.Coins"), i), "Coin");
        animation(c, coin.component, coin.animation);
        keys_.integer(joined(c, "centValue"), coin.cents);
        if (coin.selected) {
            keys_.flag(joined(c, "selected"), true);
        }
    }
}

void ToolkitWriter::scrollbar(std::string_view prefix, const ScrollbarKeys& scrollbar) const
{
    component(prefix, scrollbar.component);
    const std::string p = joined(prefix, "Scrollbar");
    keys_.integer(joined(p, "value"), scrollbar.value);
    keys_.integer(joined(p, "minValue"), scrollbar.minValue);
    keys_.integer(joined(p, "maxValue"), scrollbar.maxValue);
    keys_.integer(joined(p, "unitIncrement"), scrollbar.unitIncrement);
    keys_.integer(joined(p, "blockIncrement"), scrollbar.blockIncrement);
    keys_.integer(joined(p, "buttonRepeatDelay"), scrollbar.buttonRepeatDelay);
    // Both arrow buttons share one size and have their position left at 0, 0; their skins still
    // need an up and a down picture.
    const ComponentKeys buttonBounds{.bounds = {0, 0, scrollbar.buttonSize.width, scrollbar.buttonSize.height}};
    button(joined(p, "buttonValueUp"), buttonBounds, scrollbar.up, std::nullopt);
    button(joined(p, "buttonValueDown"), buttonBounds, scrollbar.down, std::nullopt);
    bitmap(joined(p, "freeSpace"), scrollbar.freeSpace);
    bitmap(joined(p, "thumbBeg"), scrollbar.thumbBegin);
    bitmap(joined(p, "thumbCenter"), scrollbar.thumbCenter);
    bitmap(joined(p, "thumbEnd"), scrollbar.thumbEnd);
}

// The border is not optional here, so it needs at least one piece or compound throws. That happens
// after the component and value keys have been written.
void ToolkitWriter::progressBar(std::string_view prefix, const ProgressBarKeys& bar) const
{
    component(prefix, bar.component);
    const std::string p = joined(prefix, "ProgressBar");
    keys_.number(joined(p, "minValue"), bar.minValue);
    keys_.number(joined(p, "maxValue"), bar.maxValue);
    keys_.flag(joined(p, "showPercent"), bar.showPercent);
    compound(joined(p, "border"), bar.border);
    bitmap(joined(p, "freeSpace"), bar.freeSpace);
    bitmap(joined(p, "filledSpace"), bar.filledSpace);
}

// Adds "ThreeDeePosition" itself, so callers pass the name of the slot that holds the position,
// without that suffix.
void ToolkitWriter::placement(std::string_view prefix, const Placement3D& placement) const
{
    const std::string p = joined(prefix, "ThreeDeePosition");
    keys_.triple(joined(p, "preRotationTranslation"), placement.preX, placement.preY, placement.preZ);
    keys_.triple(joined(p, "rotation"), placement.rotX, placement.rotY, placement.rotZ);
    keys_.triple(joined(p, "postRotationTranslation"), placement.postX, placement.postY, placement.postZ);
}

void ToolkitWriter::image3D(std::string_view prefix, const ImageKeys3D& image) const
{
    component(prefix, {});
    // The third extent is 0 because the picture is flat.
    keys_.triple(joined(prefix, "ThreeDeeComponent.size"), image.size.width, image.size.height, 0);
    placement(joined(prefix, "ThreeDeeComponent.position"), image.position);
    bitmap(joined(prefix, "ThreeDeeImage.frontTexture"), image.front);
    bitmap(joined(prefix, "ThreeDeeImage.backTexture"), image.back);
}

// Writes animation number index and the matching hand positions. The three name arguments let
// dealing and transition animations share this code. For index 1 and frame 0 of a dealing
// animation, the top card goes to
// "Dealer.topCardDealingPositions(1).position(0).ThreeDeePosition".
void ToolkitWriter::dealerMove(std::string_view prefix, std::string_view animations, std::string_view top,
                               std::string_view bottom, std::size_t index, const DealerMove& move) const
{
    const std::size_t frames = move.animation.frames.frames.size();
    // A move with 12 frames needs 12 places for each card. The check also guards the loop below,
    // which indexes both lists by frame. A move with no frames and no places passes here and is
    // refused by animation.
    if (move.topCard.size() != frames || move.bottomCard.size() != frames) {
        throw DataSetError("a dealer animation needs both hand cards' places for every frame: " + std::string(prefix));
    }
    const std::string d = joined(prefix, "Dealer");
    animation(indexed(joined(d, animations), index), move.component, move.animation);
    for (std::size_t f = 0; f < frames; ++f) {
        placement(indexed(joined(indexed(joined(d, top), index), "position"), f), move.topCard[f]);
        placement(indexed(joined(indexed(joined(d, bottom), index), "position"), f), move.bottomCard[f]);
    }
}

void ToolkitWriter::dealer(std::string_view prefix, const DealerKeys& dealer) const
{
    // Transitions lead from one dealing direction to the next, so 5 dealing animations need 4
    // transitions and 5 flight frames. Adding 1 on the left avoids subtracting from an unsigned
    // size, which would wrap for an empty list.
    if (dealer.dealing.size() < 2 || dealer.transitions.size() + 1 != dealer.dealing.size() ||
        dealer.flightFrames.size() != dealer.dealing.size()) {
        throw DataSetError("a dealer needs n >= 2 dealing animations, n - 1 transitions and n flight frames");
    }
    component(prefix, dealer.component);
    // One viewpoint is written, at index 0 of the list of default viewpoints.
    const std::string view = joined(indexed(joined(prefix, "ThreeDeeWorld.defaultViewpoints"), 0), "ThreeDeeViewpoint");
    const ViewpointKeys& v = dealer.viewpoint;
    // The viewpoint's background is stated explicitly as having no file, rather than left out.
    noBitmap(joined(view, "background"));
    keys_.triple(joined(view, "rotation"), v.rotX, v.rotY, v.rotZ);
    keys_.triple(joined(view, "preRotationTranslation"), v.preX, v.preY, v.preZ);
    keys_.triple(joined(view, "postRotationTranslation"), v.postX, v.postY, v.postZ);
    keys_.pair(joined(view, "offset"), v.offset.x, v.offset.y);
    keys_.number(joined(view, "zscale"), v.zscale);

    const std::string d = joined(prefix, "Dealer");
    keys_.number(joined(d, "tableRadius"), dealer.tableRadius);
    keys_.number(joined(d, "minDealingAlpha"), dealer.minDealingAlpha);
    keys_.number(joined(d, "maxDealingAlpha"), dealer.maxDealingAlpha);
    keys_.integer(joined(d, "animationsOffsetX"), dealer.animationsOffsetX);
    for (std::size_t i = 0; i < dealer.dealing.size(); ++i) {
        const int flight = dealer.flightFrames[i];
        // The negative test comes first, because casting -1 to size_t would give a huge value.
        // Frames count from 0: with 10 frames the flight may begin at 0 to 9. Earlier keys have
        // already been written when this throws.
        if (flight < 0 || static_cast<std::size_t>(flight) >= dealer.dealing[i].animation.frames.frames.size()) {
            throw DataSetError("a dealing animation's flight frame lies outside it");
        }
        dealerMove(prefix, "dealingAnimations", "topCardDealingPositions", "bottomCardDealingPositions", i, dealer.dealing[i]);
        keys_.integer(joined(indexed(joined(d, "frameNumberWhereFlightBegins"), i), "frame.number"), flight);
    }
    for (std::size_t i = 0; i < dealer.transitions.size(); ++i) {
        dealerMove(prefix, "transitionAnimations", "topCardTransitionPositions", "bottomCardTransitionPositions", i,
                   dealer.transitions[i]);
    }
    // The two cards here are the pictures themselves; their places in the hand were written per
    // frame above.
    image3D(joined(d, "topCard"), dealer.topCard);
    image3D(joined(d, "bottomCard"), dealer.bottomCard);
    sound(joined(d, "dealCardSound"), dealer.dealSound);
}

}  // namespace datagen
