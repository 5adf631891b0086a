#pragma once

#include "art/Artwork.h"
#include "core/Geometry.h"
#include "art/TextLook.h"

#include <optional>
#include <string>
#include <vector>

namespace datagen {

// The keys of one component (below "<prefix>.Component").
struct ComponentKeys {
    Rect bounds;                       // x and y always; width and height when above 0
    std::string text;                  // the language layer's "text"
    std::optional<TextLook> look;
    std::string tooltip;
    bool showing = true;
    std::optional<int> userId;
    std::optional<Size> minimum;
    std::vector<Point> region;         // a hit-test polygon in the parent's coordinates
};

// A sound file and its configured volume.
struct SoundKeys {
    std::string file;
    double volume = 1.0;
};

struct AnimationKeys {
    FrameArt frames;
    int delayBetweenFrames = 40;
    int delayBeforeStart = 0;
    int delayBetweenRepetitions = 0;
    int repetitions = 0;               // -1 plays for ever
    bool invisibleWhileStopped = true;
    int currentFrame = 0;
    std::optional<SoundKeys> sound;    // played when the animation starts
};

enum class TransitionMethod { Fade, SlideBySize, SlideByValue, SlideDiagonally };

// A button bar: its own component keys, the background pictures, the slider and the box that
// holds the screen's buttons.
struct ButtonBarKeys {
    ComponentKeys component;
    int hideTime = 500;
    bool hideAtStartup = true;
    TransitionMethod method = TransitionMethod::Fade;
    int slideValue = 0;
    int slideSecondValue = 0;
    std::vector<std::pair<std::string, Size>> background;  // pictures, laid out by the bar's box
    ComponentKeys slider;
    ComponentKeys container;
    std::optional<SoundKeys> showSound;
    std::optional<SoundKeys> hideSound;
};

struct ChipDenomination {
    std::string file;
    int cents = 0;
    int thickness = 4;
};

struct ChipStackKeys {
    ComponentKeys component;
    std::vector<ChipDenomination> denominations;
    std::vector<Point> positions;      // in the component's coordinates
    double verticalDeviation = 0.0;
    int maxStackHeight = 90;
    std::optional<int> initPositionIndex;
};

struct CoinKeys {
    AnimationKeys animation;
    ComponentKeys component;
    int cents = 0;
    bool selected = false;
};

struct CoinBarKeys {
    ButtonBarKeys bar;
    std::vector<CoinKeys> coins;
    int distanceBetweenCoins = 0;
    std::vector<Point> coinRegion;     // relative to each coin
};

struct LabelKeys {
    ComponentKeys component;
    std::optional<CompoundArt> border;
    int paddingX = 0;
    int paddingY = 0;
    int outlineThickness = 0;
    bool showScrollbarIfNecessary = false;
};

struct ScrollbarKeys {
    ComponentKeys component;
    int value = 0;
    int minValue = 0;
    int maxValue = 100;
    int unitIncrement = 5;
    int blockIncrement = 20;
    int buttonRepeatDelay = 200;
    ButtonSkin up;                     // the value-up and value-down buttons
    ButtonSkin down;
    Size buttonSize;
    std::string freeSpace;
    std::string thumbBegin;
    std::string thumbCenter;
    std::string thumbEnd;
};

struct ProgressBarKeys {
    ComponentKeys component;
    CompoundArt border;
    std::string freeSpace;
    std::string filledSpace;
    double minValue = 0;
    double maxValue = 100;
    bool showPercent = false;
};

}  // namespace datagen

namespace datagen {

// A ThreeDeePosition: translations in world units, rotations in turns.
struct Placement3D {
    double preX = 0, preY = 0, preZ = 0;
    double rotX = 0, rotY = 0, rotZ = 0;
    double postX = 0, postY = 0, postZ = 0;
};

struct ViewpointKeys {
    double rotX = 0, rotY = 0, rotZ = 0;
    double preX = 0, preY = 0, preZ = 0;
    double postX = 0, postY = 0, postZ = 0;
    Point offset;
    double zscale = 120.0;
};

// A flat picture in the 3-D world: front and back.
struct ImageKeys3D {
    std::string front;
    std::string back;
    Size size;
    Placement3D position;
};

// One animation of the dealer figure with the places of the two cards in its hand, per frame.
struct DealerMove {
    AnimationKeys animation;
    ComponentKeys component;
    std::vector<Placement3D> topCard;
    std::vector<Placement3D> bottomCard;
};

struct DealerKeys {
    ComponentKeys component;
    ViewpointKeys viewpoint;
    double tableRadius = 100.0;
    double minDealingAlpha = 0.125;
    double maxDealingAlpha = 0.375;
    int animationsOffsetX = 0;
    std::vector<DealerMove> dealing;        // one per direction
    std::vector<DealerMove> transitions;    // direction i to i + 1
    std::vector<int> flightFrames;          // per dealing animation
    ImageKeys3D topCard;
    ImageKeys3D bottomCard;
    SoundKeys dealSound;
};

}  // namespace datagen
