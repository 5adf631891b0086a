/*
 * Serves the decoder's reads and absolute seeks from a C file stream, which the object holds from
 * construction on.
 */
#include "nog/NogFileInput.h"

#include <limits>

namespace zvt {

NogFileInput::NogFileInput(std::FILE* file) : file_(file) {}

std::unique_ptr<NogFileInput> NogFileInput::open(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    return std::make_unique<NogFileInput>(file);
}

std::size_t NogFileInput::read(std::span<std::uint8_t> buffer)
{
    return std::fread(buffer.data(), 1, buffer.size(), file_.get());
}

bool NogFileInput::seek(std::uint64_t offset)
{
    // fseek takes a long, so a larger offset would change its value in the cast; it is refused
    // before the stream moves.
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<long>::max()))
        return false;
    return std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0;
}

}  // namespace zvt
