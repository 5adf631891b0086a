#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace zvt::platform {

// The FreeType library instance; every face opened from it keeps it alive.
class FreeTypeLibrary {
public:
    // Only create() makes the instance.
    class Key {
        friend class FreeTypeLibrary;
        Key() = default;
    };

    // Nothing when FreeType cannot start.
    static std::shared_ptr<FreeTypeLibrary> create();
    FreeTypeLibrary(Key, FT_Library library) : library_(library) {}
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_Library handle() const { return library_; }

private:
    FT_Library library_;
};

}  // namespace zvt::platform
