#pragma once

#include "platform/FontDescription.h"
#include "platform/TrueTypeFont.h"

#include <memory>
#include <string>
#include <vector>

namespace zvt::platform {

class FreeTypeLibrary;

// The font files this process has registered, and fonts made from them by description.
class FontLibrary {
public:
    // The font the platform falls back to when no registered face serves.
    static constexpr const char* kStockFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr std::int32_t kStockCellHeight = 16;

    // Only create() makes libraries.
    class Key {
        friend class FontLibrary;
        Key() = default;
    };

    // Nothing when FreeType cannot start.
    static std::unique_ptr<FontLibrary> create();
    FontLibrary(Key key, std::shared_ptr<FreeTypeLibrary> library);

    // False when the file is not a scalable font. Registering a file twice keeps one entry.
    bool registerFile(const std::string& path);
    void unregisterFile(const std::string& path);

    // The registered face whose full name (cut to the slot length) is the description's face
    // name; with an empty or unknown name, the first registered face. A registered file of
    // the same family in the asked style is preferred; missing bold or italic is synthesised.
    // Nothing when no face is registered or none can be opened.
    std::unique_ptr<TrueTypeFont> createFont(const FontDescription& description) const;
    // The platform's stock font; nothing when even that file is missing.
    std::unique_ptr<TrueTypeFont> createStockFont() const;

private:
    struct RegisteredFace {
        std::string path;
        std::string fullName;
        std::string family;
        FontWeight weight = FontWeight::Regular;
        FontSlant slant = FontSlant::Upright;
    };

    const RegisteredFace* findBase(const std::string& faceName) const;
    const RegisteredFace& styled(const RegisteredFace& base, const FontDescription& description) const;

    std::shared_ptr<FreeTypeLibrary> library_;
    std::vector<RegisteredFace> faces_;
};

}  // namespace zvt::platform
