/*
 * Keeps one process-wide map from upper-cased file name to decoded image. A first request decodes
 * the file and stores the image with a count of one; later requests raise the count, and the
 * release that brings it to zero erases the entry. Failed decodes are not stored, so the next
 * request tries the file again.
 */
#include "gui/ImageCache.h"

#include <map>
#include <memory>
#include <string>

namespace zvt {

namespace {

struct CacheState {
    std::map<std::string, std::unique_ptr<ImageData>> images;
    DitherRequest ditherByDefault = DitherRequest::Off;
};

CacheState& state()
{
    static CacheState instance;
    return instance;
}

// Folds the letters a to z, so "gui/Ok.png" and "GUI/OK.PNG" share one entry; other bytes stay as
// they are.
std::string cacheKey(std::string_view fileName)
{
    std::string key(fileName.substr(0, ImageCache::kMaxFileName));
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

// Overwrites the image in place, leaving name, count and dither alone, so pointers handed out by
// acquire stay valid across a reload. A failed reload leaves an empty 0 x 0 image.
void fill(ImageData& image, std::optional<DecodedImage> decoded)
{
    if (decoded) {
        image.kind = decoded->kind;
        image.key = decoded->key;
        image.width = decoded->surface.width();
        image.height = decoded->surface.height();
        image.surface = std::move(decoded->surface);
    } else {
        image.kind = ImageKind::Opaque;
        image.key = 0;
        image.width = 0;
        image.height = 0;
        image.surface = platform::Surface();
    }
}

}  // namespace

ImageData* ImageCache::acquire(std::string_view fileName, DitherRequest dither)
{
    const std::string key = cacheKey(fileName);
    auto& images = state().images;
    // A hit ignores dither: the entry keeps the value of the request that created it.
    if (const auto found = images.find(key); found != images.end()) {
        ++found->second->refCount;
        return found->second.get();
    }
    std::optional<DecodedImage> decoded = ImageDecoder::load(fileName, dither);
    if (!decoded) {
        return nullptr;
    }
    auto image = std::make_unique<ImageData>();
    image->fileName = key;
    image->dither = dither;
    fill(*image, std::move(decoded));
    return images.emplace(key, std::move(image)).first->second.get();
}

void ImageCache::release(ImageData& image)
{
    if (--image.refCount == 0) {
        state().images.erase(image.fileName);
    }
}

void ImageCache::reloadAll()
{
    for (auto& [name, image] : state().images) {
        fill(*image, ImageDecoder::load(name, image->dither));
    }
}

std::size_t ImageCache::size() { return state().images.size(); }

void ImageCache::setDitherByDefault(DitherRequest dither) { state().ditherByDefault = dither; }

DitherRequest ImageCache::ditherByDefault() { return state().ditherByDefault; }

}  // namespace zvt
