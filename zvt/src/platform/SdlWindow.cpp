/*
 * Owns the SDL window, its renderer and one streaming texture that serves as the display. A frame
 * is drawn by locking an area of the texture, writing its pixels, unlocking it and then
 * presenting. The renderer scales the fixed logical size to the real output, which also serves
 * full screen. A window with a palette format gets no texture, and locking, presenting and
 * capturing then report failure.
 */
#include "platform/SdlWindow.h"

#include <array>

namespace zvt::platform {

namespace {

// Pairs an SDL pixel format with its depth and its red, green and blue masks.
struct FormatRow {
    Uint32 sdlFormat;
    DisplayFormat format;
};

// Display formats the back buffer is converted to; the window's own format when it is one of
// these, else 32 bits.
constexpr std::array kFormats{
    FormatRow{SDL_PIXELFORMAT_RGB565, {16, 0xF800, 0x07E0, 0x001F}},
    FormatRow{SDL_PIXELFORMAT_RGB555, {15, 0x7C00, 0x03E0, 0x001F}},
    FormatRow{SDL_PIXELFORMAT_BGR24, {24, 0xFF0000, 0x00FF00, 0x0000FF}},
    FormatRow{SDL_PIXELFORMAT_ARGB8888, {32, 0xFF0000, 0x00FF00, 0x0000FF}},
};
constexpr std::int32_t kPaletteDepth = 8;

FormatRow displayFormatFor(Uint32 windowFormat)
{
    if (SDL_ISPIXELFORMAT_INDEXED(windowFormat)) {
        // Palette pixels have no colour masks, and the depth of 8 tells createRenderer to make no
        // texture.
        return {windowFormat, {kPaletteDepth, 0, 0, 0}};
    }
    for (const FormatRow& row : kFormats) {
        if (row.sdlFormat == windowFormat) {
            return row;
        }
    }
    // The last row is the fallback, so the 32-bit format has to stay at the end. SDL converts it
    // to the window's format when the texture is copied.
    return kFormats.back();
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(std::string& error)
{
    SDL_DisplayMode desktop{};
    // On a desktop exactly as wide as the window, the window goes to the top left corner without a
    // border.
    const bool alwaysFullScreen = SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w == kWidth;
    const Uint32 flags = SDL_WINDOW_HIDDEN | (alwaysFullScreen ? static_cast<Uint32>(SDL_WINDOW_BORDERLESS) : 0U);
    const int position = alwaysFullScreen ? 0 : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow("", position, position, kWidth, kHeight, flags);
    if (window == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // From here the object owns the window, so a failure in createRenderer also destroys it. The
    // window is still hidden until show is called.
    auto result = std::make_unique<SdlWindow>(Key{}, window, alwaysFullScreen);
    if (!result->createRenderer(error)) {
        return nullptr;
    }
    return result;
}

SdlWindow::SdlWindow(Key, SDL_Window* window, bool alwaysFullScreen) : window_(window), alwaysFullScreen_(alwaysFullScreen) {}

SdlWindow::~SdlWindow()
{
    // Destroyed from the inside out: the texture belongs to the renderer, and the renderer to the
    // window.
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    SDL_DestroyWindow(window_);
}

bool SdlWindow::createRenderer(std::string& error)
{
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // The logical size also makes SDL report mouse positions in these coordinates, whatever the
    // real size of the output.
    if (renderer_ == nullptr || SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight) != 0) {
        error = SDL_GetError();
        return false;
    }
    const FormatRow row = displayFormatFor(SDL_GetWindowPixelFormat(window_));
    format_ = row.format;
    textureFormat_ = row.sdlFormat;
    if (format_.bitsPerPixel == kPaletteDepth) {
        return true;
    }
    if (!recreateDisplay()) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

// Used for the first texture and again after a device reset. The new texture has no defined
// contents, so the whole picture has to be written before it is presented. On failure the member
// is null, which the other methods check.
bool SdlWindow::recreateDisplay()
{
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    return texture_ != nullptr;
}

void SdlWindow::setTitle(const std::string& utf8) { SDL_SetWindowTitle(window_, utf8.c_str()); }

void SdlWindow::setIcon(const Surface& icon)
{
    if (icon.isNull()) {
        return;
    }
    // SDL only reads the pixels while setting the icon.
    auto* pixels = const_cast<std::uint32_t*>(icon.pixels().data());
    // The surface borrows the icon's pixels, in rows of width * 4 bytes, and freeing it leaves
    // them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }
}

void SdlWindow::show() { SDL_ShowWindow(window_); }

void SdlWindow::minimize() { SDL_MinimizeWindow(window_); }

bool SdlWindow::setDisplayMode(DisplayMode mode)
{
    if (mode == DisplayMode::FullScreen) {
        // Read before the switch, while the window is still at its windowed place, so that leaving
        // full screen can put it back there.
        SDL_GetWindowPosition(window_, &windowedPosition_.x, &windowedPosition_.y);
        return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        return false;
    }
    SDL_SetWindowPosition(window_, windowedPosition_.x, windowedPosition_.y);
    return true;
}

std::optional<DisplayLock> SdlWindow::lockDisplay(const Rect& area)
{
    // The intersection equals the area only if nothing was cut off. An area from 600 to 700 across
    // is cut at 640 and therefore refused, not shortened.
    if (texture_ == nullptr || area.isEmpty() || area.intersection({0, 0, kWidth, kHeight}) != area) {
        return std::nullopt;
    }
    const SDL_Rect locked{area.left, area.top, static_cast<int>(area.width()), static_cast<int>(area.height())};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, &locked, &pixels, &pitch) != 0) {
        return std::nullopt;
    }
    // The pointer is at the area's top left pixel, and rows lie pitch bytes apart, which may be
    // more than the area's width takes. SDL gives the memory for writing only: old pixels may not
    // be there, so the whole area has to be filled before unlockDisplay.
    return DisplayLock{static_cast<std::uint8_t*>(pixels), pitch};
}

void SdlWindow::unlockDisplay() { SDL_UnlockTexture(texture_); }

bool SdlWindow::render()
{
    // Clearing to black each time also blanks the bars beside the picture when the output has
    // another shape. The first call that fails stops the chain.
    return SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE) == 0 && SDL_RenderClear(renderer_) == 0 &&
           SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) == 0;
}

bool SdlWindow::presentDisplay()
{
    if (texture_ == nullptr || !render()) {
        return false;
    }
    // After this the renderer's back buffer is undefined, which is why each frame is rendered
    // whole.
    SDL_RenderPresent(renderer_);
    return true;
}

Surface SdlWindow::capture()
{
    // The 640 x 480 area as it lands on the output, scaled as in full screen.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    float scaleX = 1.0F;
    float scaleY = 1.0F;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // The viewport is in logical units, so the scale turns it into output pixels: 640 x 480 at a
    // scale of 2.25 gives 1440 x 1080.
    const auto width = static_cast<std::int32_t>(static_cast<float>(viewport.w) * scaleX);
    const auto height = static_cast<std::int32_t>(static_cast<float>(viewport.h) * scaleY);
    // Rendered again because the back buffer cannot be relied on after a present. The result is
    // only read back, not shown.
    if (texture_ == nullptr || !Surface::fits(width, height) || !render()) {
        return {};
    }
    Surface captured(width, height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, captured.pixels().data(), width * 4) != 0) {
        return {};
    }
    return captured;
}

Point SdlWindow::screenPosition() const
{
    Point position;
    SDL_GetWindowPosition(window_, &position.x, &position.y);
    return position;
}

}  // namespace zvt::platform
