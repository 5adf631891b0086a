#pragma once

#include "art/Artwork.h"
#include "art/Canvas.h"
#include "core/Geometry.h"

#include <string>
#include <string_view>

namespace datagen {

class FileStore;
class Lettering;

enum class Glyph { Back, Options, Cashier, Help, Minimise, Maximise, Restore, Exit, Mail, ArrowUp, ArrowDown, ArrowLeft, ArrowRight };

enum class CursorShape { Arrow, Wait, Hand };

struct CursorArt {
    std::string file;
    Point hotspot;
};

// Small pictures: the HUD's round glyph buttons, the mail and waiting animations, the mouse
// pointers and the window icon.
class IconArt {
public:
    explicit IconArt(const Lettering& lettering) : lettering_(lettering) {}

    // A round button of `size` showing `glyph`; with `toggled` the toggled looks show that glyph.
    ButtonSkin roundButton(FileStore& files, std::string_view base, Glyph glyph, int size,
                           std::optional<Glyph> toggled = std::nullopt) const;
    // A square gold-framed arrow button for scroll bars.
    ButtonSkin arrowButton(FileStore& files, std::string_view base, Glyph glyph, int size) const;
    // An envelope that flashes: frame 0 dark, then brighter.
    FrameArt mail(FileStore& files, std::string_view base, int size) const;
    // A chip that turns: the waiting animation.
    FrameArt spinner(FileStore& files, std::string_view base, int size, int frames) const;
    // A gold arrow pointing down that bobs: the bet pointers.
    FrameArt pointer(FileStore& files, std::string_view base, Size size, int frames) const;
    CursorArt cursor(FileStore& files, std::string_view base, CursorShape shape) const;
    std::string windowIcon(FileStore& files, std::string_view base, int size) const;

    enum class Face { Up, Down, Disabled };
    Canvas round(Glyph glyph, int size, Face face) const;

private:
    void glyph(cairo_t* cr, Glyph glyph, double size) const;

    const Lettering& lettering_;
};

}  // namespace datagen
