/*
 * Copies a fixed-size rectangle of the X root window into an RGB picture, once or repeatedly until
 * the screen stands still. capture opens its own display connection for each grab and converts
 * every pixel through the image's channel masks. captureSettled calls it in a loop and lets
 * ReferencePicture::differingPixels decide whether two successive grabs agree.
 */
#include "ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>
#include <thread>

namespace testing_support {

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

// The shift that brings a channel mask's lowest bit to bit 0, and the channel to 8 bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    // A mask without bits would keep the loop below from ever finding its lowest set bit.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    // Scaling by the mask's own maximum makes a full channel 255 at any depth: with mask 0xF800
    // the shift is 11 and top is 31, so 31 gives 255 and 16 gives 131.
    return static_cast<std::uint8_t>(value * 255UL / top);
}

}  // namespace

std::optional<zvt::platform::PngImage> ScreenGrab::capture(std::pair<int, int> corner)
{
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return std::nullopt;
    const Window root = DefaultRootWindow(display.get());
    // Declared after the display, so the image is destroyed before the connection closes.
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(display.get(), root, corner.first, corner.second, kWidth, kHeight, AllPlanes, ZPixmap));
    if (!image)
        return std::nullopt;
    zvt::platform::PngImage rgb;
    rgb.layout = zvt::platform::PngImage::Layout::Rgb;
    rgb.width = kWidth;
    rgb.height = kHeight;
    rgb.samples.reserve(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            rgb.samples.push_back(channel(pixel, image->red_mask));
            rgb.samples.push_back(channel(pixel, image->green_mask));
            rgb.samples.push_back(channel(pixel, image->blue_mask));
        }
    }
    return rgb;
}

std::optional<zvt::platform::PngImage> ScreenGrab::captureSettled(std::pair<int, int> corner,
                                                                 const std::vector<ScreenMask>& masks,
                                                                 std::chrono::milliseconds wait)
{
    constexpr std::chrono::milliseconds kApart{250};
    // A client starved of the processor can stand still for one interval in mid-slide.
    constexpr int kAgreeingGrabs = 3;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::optional<zvt::platform::PngImage> last = capture(corner);
    // The first grab counts as one, so three agreeing grabs take two matching comparisons in a
    // row, at least 500 ms. Grabs A, B, B, B count 1, 1, 2, 3.
    int agreeing = 1;
    while (last && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kApart);
        std::optional<zvt::platform::PngImage> next = capture(corner);
        // A grab that fails later on does not discard the picture already held; only a failing
        // first grab returns nothing.
        if (!next)
            return last;
        // Not a single pixel outside the masks may differ here, and one mismatch starts the count
        // again.
        agreeing = ReferencePicture::differingPixels(*last, *next, masks) == 0 ? agreeing + 1 : 1;
        last = std::move(next);
        if (agreeing == kAgreeingGrabs)
            break;
    }
    return last;
}

}  // namespace testing_support
