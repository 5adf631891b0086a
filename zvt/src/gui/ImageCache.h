#pragma once

#include "gui/ImageData.h"

#include <cstddef>
#include <string_view>

namespace zvt {

// The decoded images of files, shared by file name without regard to case. Only images that
// were decoded from a file are kept; each lives while a Bitmap refers to it.
class ImageCache {
public:
    // The file names an image keeps at most.
    static constexpr std::size_t kMaxFileName = 260;

    ImageCache() = delete;

    // The cached image of the file with one more reference, or a newly decoded one, or nothing
    // when the file gives no image (reported by the decoder).
    static ImageData* acquire(std::string_view fileName, DitherRequest dither);
    // One reference less; the image is freed with the last.
    static void release(ImageData& image);
    // Decodes every cached image again from its file (after an update replaced files).
    static void reloadAll();
    static std::size_t size();

    // Whether images are dithered unless their configuration says otherwise: on for displays
    // of 16 bits per pixel or fewer.
    static void setDitherByDefault(DitherRequest dither);
    static DitherRequest ditherByDefault();
};

}  // namespace zvt
