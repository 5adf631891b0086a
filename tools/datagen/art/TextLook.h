#pragma once

#include "art/Colour.h"

#include <optional>
#include <string_view>

namespace datagen {

// The five font faces of the toolkit, in slot order.
enum class FontFace { Fixed, Serif, Sans, Led, Special };

// How a component's text is placed in its rectangle.
enum class Alignment {
    LeftTop, LeftMiddle, LeftBottom,
    CenterTop, CenterMiddle, CenterBottom,
    RightTop, RightMiddle, RightBottom,
};

enum class Weight { Regular, Bold };

struct FontSpec {
    FontFace face = FontFace::Sans;
    int pointSize = 12;
    Weight weight = Weight::Regular;
};

// The text keys of a component.
struct TextLook {
    FontSpec font;
    Colour colour = Colour::hex(0xFFFFFF);
    std::optional<Colour> shadow;
    std::optional<Colour> background;
    Alignment alignment = Alignment::LeftTop;
};

std::string_view faceName(FontFace face);
std::string_view alignmentName(Alignment alignment);

}  // namespace datagen
