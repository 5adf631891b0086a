#pragma once

#include "platform/FontDescription.h"

namespace zvt {

using platform::FontSlant;
using platform::FontUnderline;
using platform::FontWeight;

// The three style choices of a font request.
struct FontStyle {
    FontWeight weight = FontWeight::Regular;
    FontSlant slant = FontSlant::Upright;
    FontUnderline underline = FontUnderline::None;

    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

}  // namespace zvt
