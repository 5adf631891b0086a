#pragma once

#include "art/Artwork.h"
#include "art/Canvas.h"
#include "art/Colour.h"

#include <string>
#include <string_view>

namespace datagen {

class FileStore;

enum class SkinTheme { Gold, Red, Green, Blue, Black };

// The colours of a button theme, and the text colours that read well on it.
struct SkinColours {
    Colour top;
    Colour bottom;
    Colour border;
    Colour text;
    Colour textShadow;
};

// Stretchable pictures of the controls: glossy buttons in colour themes, lacquered panels with
// gold trim, entry fields, progress and scroll bars, tooltips.
class SkinArt {
public:
    // Corner size of every button skin: margin for the glow plus the rounding.
    static constexpr int kButtonInset = 7;

    static SkinColours colours(SkinTheme theme);

    // Up, down and disabled looks of a push button, `natural` size.
    ButtonSkin pushButton(FileStore& files, std::string_view base, SkinTheme theme, Size natural) const;
    // The same and the glowing toggled looks of a selection button.
    ButtonSkin selectButton(FileStore& files, std::string_view base, SkinTheme theme, Size natural) const;

    // The pieces of a row of joined buttons: rounded at both ends, at the left end only, at
    // neither, at the right end only.
    enum class Joint { Single, Left, Middle, Right };
    ButtonSkin linkButton(FileStore& files, std::string_view base, SkinTheme theme, Size natural, Joint joint) const;

    enum class Panel { Dialog, Glass, Paper, Felt };
    CompoundArt panel(FileStore& files, std::string_view base, Panel panel) const;
    CompoundArt entryField(FileStore& files, std::string_view base) const;
    // A horizontal rule of gold.
    std::string rule(FileStore& files, std::string_view base, int width) const;

    enum class Look { Up, Down, Disabled, Glow, GlowDown };
    Canvas button(SkinTheme theme, Size size, Look look) const;
    Canvas panelPicture(Panel panel) const;
    // The smoked, gold-edged plate behind a table's toolbar.
    static Canvas toolbarPlate(Size size);

    static Insets panelInsets(Panel panel);
};

}  // namespace datagen
