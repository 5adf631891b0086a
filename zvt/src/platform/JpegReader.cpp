/*
 * Turns a JPEG held in memory into a Surface with libjpeg, whose errors leave by longjmp instead
 * of a return value. read puts the decoding state on the heap, installs the error, message and
 * progress callbacks and sets the jump target before the first decoding call; decode then handles
 * the header, the colour conversion and the rows. A libjpeg error, an early false and a recorded
 * warning all end in an empty result.
 */
#include "platform/JpegReader.h"

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <memory>
#include <vector>

namespace zvt::platform {

namespace {

constexpr int kRgbComponents = 3;
constexpr int kWarningLevel = -1;
// A progressive file may carry any number of scans; a real image needs a handful.
constexpr int kMaxScans = 500;
constexpr std::uint32_t kOpaque = 0xFF000000U;

// base must stay the first member: libjpeg hands back a pointer to it, and the callbacks cast that
// pointer to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    bool warned = false;
};

// Everything the decoding touches lives here, on the heap, so that a longjmp out of libjpeg
// skips no destructor and leaves no local in an undetermined state.
struct DecodeState {
    jpeg_decompress_struct info{};
    ErrorManager error;
    jpeg_progress_mgr progress{};
    bool created = false;
    Surface surface;
    std::vector<JSAMPLE> row;

    DecodeState() = default;
    DecodeState(const DecodeState&) = delete;
    DecodeState& operator=(const DecodeState&) = delete;
    ~DecodeState()
    {
        if (created) {
            jpeg_destroy_decompress(&info);
        }
    }
};

[[noreturn]] void onError(j_common_ptr common)
{
    auto* manager = reinterpret_cast<ErrorManager*>(common->err);
    std::longjmp(manager->jump, 1);
}

// libjpeg passes -1 for a warning about damaged data and 0 or more for trace messages, which are
// dropped. Decoding goes on after a warning; decode looks at the flag at the end.
void onMessage(j_common_ptr common, int level)
{
    if (level == kWarningLevel) {
        reinterpret_cast<ErrorManager*>(common->err)->warned = true;
    }
}

// libjpeg calls this while it works, so a file with too many scans is stopped in the middle of a
// call. Scan 500 still passes, scan 501 jumps out like an error.
void onProgress(j_common_ptr common)
{
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > kMaxScans) {
        onError(common);
    }
}

// Only trivially destructible locals: libjpeg may longjmp out of any of its calls.
bool decode(DecodeState& state, std::span<const std::uint8_t> bytes)
{
    jpeg_decompress_struct& info = state.info;
    // Set only now because jpeg_create_decompress clears the struct and would wipe an earlier
    // pointer.
    info.progress = &state.progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !Surface::fits(info.image_width, info.image_height)) {
        return false;
    }
    // Must stand between reading the header, which chooses a default, and the start, which fixes
    // the choice.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != kRgbComponents || !Surface::fits(info.output_width, info.output_height)) {
        return false;
    }
    state.surface = Surface(static_cast<std::int32_t>(info.output_width), static_cast<std::int32_t>(info.output_height));
    state.row.resize(static_cast<std::size_t>(info.output_width) * kRgbComponents);
    while (info.output_scanline < info.output_height) {
        const auto y = static_cast<std::int32_t>(info.output_scanline);
        JSAMPROW rows[] = {state.row.data()};
        if (jpeg_read_scanlines(&info, rows, 1) != 1) {
            return false;
        }
        std::uint32_t* pixel = state.surface.row(y);
        // Three samples make one pixel with red highest: 255, 128, 0 becomes 0xFFFF8000.
        for (std::size_t i = 0; i < state.row.size(); i += kRgbComponents, ++pixel) {
            *pixel = kOpaque | (static_cast<std::uint32_t>(state.row[i]) << 16) |
                     (static_cast<std::uint32_t>(state.row[i + 1]) << 8) | state.row[i + 2];
        }
    }
    // Finishing reads on to the end of the image and can still raise a warning, so the flag is
    // tested after it.
    jpeg_finish_decompress(&info);
    return !state.error.warned;
}

}  // namespace

std::optional<Surface> JpegReader::read(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto state = std::make_unique<DecodeState>();
    state->info.err = jpeg_std_error(&state->error.base);
    state->error.base.error_exit = onError;
    state->error.base.emit_message = onMessage;
    state->progress.progress_monitor = onProgress;
    // The pointer held by state is not changed after this point, so it is still valid when a jump
    // lands here.
    if (setjmp(state->error.jump) != 0) {
        return std::nullopt;
    }
    jpeg_create_decompress(&state->info);
    state->created = true;
    if (!decode(*state, bytes)) {
        return std::nullopt;
    }
    return std::move(state->surface);
}

}  // namespace zvt::platform
