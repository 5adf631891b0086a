// The cost of one frame of the client: composing a full 640 x 480 back buffer with a
// full-screen alpha image and text, and presenting it through the real window path (SDL's
// streaming texture), against the 40 ms presentation budget. A plain copy of the frame's
// bytes is the floor.
#include "base/ConfigManager.h"
#include "base/ExitHandler.h"
#include "gui/Bitmap.h"
#include "gui/Font.h"
#include "gui/FontManager.h"
#include "gui/Frame.h"
#include "gui/ZContainer.h"
#include "platform/SdlBackEnd.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 640;
constexpr std::int32_t kHeight = 480;
constexpr int kTextLines = 12;

// A full-screen image whose alpha varies over the whole range, so every pixel is blended.
std::unique_ptr<zvt::Bitmap> alphaImage()
{
    auto image = std::make_unique<zvt::Bitmap>(kWidth, kHeight, zvt::ImageKind::Alpha);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const auto alpha = static_cast<std::uint32_t>((x + y) % 256);
            image->surface().setPixel(x, y, alpha << 24 | static_cast<std::uint32_t>(x % 256) << 16 | 0x4080);
        }
    }
    return image;
}

// The fonts of the client, from Debian's DejaVu files.
class Fonts {
public:
    Fonts()
    {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench-zvt-fonts.txt";
        std::ofstream(file) << "zvt.fonts(0).ttf.FILE=DejaVuSansMono.ttf\nzvt.fonts(1).ttf.FILE=DejaVuSerif.ttf\n"
                               "zvt.fonts(2).ttf.FILE=DejaVuSans.ttf\nzvt.fonts(3).ttf.FILE=DejaVuSansMono-Bold.ttf\n"
                               "zvt.fonts(4).ttf.FILE=DejaVuSerif-Italic.ttf\nzvt.defaultfont.font.face=FontFace_SANS\n"
                               "zvt.defaultfont.font.pointsize=16\n";
        zvt::ConfigManager::loadFile(file.string());
        zvt::FontManager::initialize();
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() { zvt::FontManager::shutdown(); }
};

void drawScene(zvt::Bitmap& target, const zvt::Bitmap& image)
{
    target.draw(image, 0, 0);
    const zvt::TextStyle style{0x00FFFFFF, 0, 0, true, false, zvt::TextAlignment()};
    for (int line = 0; line < kTextLines; ++line) {
        target.drawTextInRect(nullptr, zvt::Rect::fromSize(20, 20 + 36 * line, 600, 32),
                              u"Place your bets - the dealer stands on all 17s", style, zvt::TextWrap::SingleLine);
    }
}

class Scene : public zvt::Component {
public:
    Scene() : image_(alphaImage()) { setSize(kWidth, kHeight); }
    void paint(zvt::Bitmap& bitmap) override { drawScene(bitmap, *image_); }

private:
    std::unique_ptr<zvt::Bitmap> image_;
};

class NoExit : public zvt::ExitHandler {
public:
    void exitOrderly() override {}
};

void MemcpyFrame(benchmark::State& state)
{
    std::vector<std::uint32_t> from(kWidth * kHeight, 0x123456);
    std::vector<std::uint32_t> to(kWidth * kHeight);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemcpyFrame)->Unit(benchmark::kMillisecond);

void ComposeFrame(benchmark::State& state)
{
    const Fonts fonts;
    const std::unique_ptr<zvt::Bitmap> image = alphaImage();
    zvt::Bitmap backBuffer(kWidth, kHeight, zvt::ImageKind::Opaque, zvt::BitmapRole::BackBuffer);
    for (auto _ : state) {
        drawScene(backBuffer, *image);
        benchmark::DoNotOptimize(backBuffer.surface().pixels().data());
    }
}
BENCHMARK(ComposeFrame)->Unit(benchmark::kMillisecond);

// Paints the component tree and presents it through SDL: the window of the display in
// DISPLAY, or SDL's off-screen video driver without one.
void ComposeAndPresentFrame(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    const Fonts fonts;
    std::string error;
    const std::unique_ptr<zvt::platform::BackEnd> backEnd = zvt::platform::SdlBackEnd::create(error);
    if (!backEnd) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    NoExit exit;
    const std::unique_ptr<zvt::Frame> frame = zvt::Frame::create(*backEnd, exit);
    zvt::ZContainer screen;
    Scene scene;
    screen.addChild(scene, 0);
    frame->root().pushScreen(screen);
    backEnd->window().show();
    for (auto _ : state) {
        frame->addDirtyRect({0, 0, kWidth, kHeight});
        frame->present();
    }
    state.SetLabel(std::string("display ") + std::to_string(backEnd->window().displayFormat().bitsPerPixel) + " bits");
}
BENCHMARK(ComposeAndPresentFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
