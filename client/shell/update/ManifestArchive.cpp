/*
 * Keeps a compressed copy of the manifest in step with it by comparing the last eight characters
 * of both files as text. A new copy is built under a temporary name, gets the stamp appended
 * uncompressed and then replaces the old one by a rename, so a failed write leaves the old archive
 * in place.
 */
#include "update/ManifestArchive.h"

#include "update/Manifest.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

namespace tabrina {

namespace {

struct GzCloser {
    void operator()(gzFile file) const { gzclose(file); }
};

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::string lastCharacters(const std::string& text)
{
    // A missing or too short file gives an empty string, which bringUpToDate() takes as no
    // manifest.
    return text.size() < Manifest::kStampDigits ? std::string() : text.substr(text.size() - Manifest::kStampDigits);
}

bool writeCompressed(const std::filesystem::path& path, const std::string& text)
{
    const std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "wb"));
    // gzwrite returns the number of uncompressed bytes taken, hence the comparison with the text's
    // size.
    return file && gzwrite(file.get(), text.data(), static_cast<unsigned>(text.size())) == static_cast<int>(text.size());
}

}  // namespace

bool ManifestArchive::bringUpToDate(const std::filesystem::path& directory)
{
    const std::string manifest = readAll(directory / Manifest::kFileName);
    const std::string stamp = lastCharacters(manifest);
    if (stamp.empty()) {
        return false;
    }
    const std::filesystem::path archive = directory / kFileName;
    if (std::filesystem::exists(archive) && lastCharacters(readAll(archive)) == stamp) {
        return true;
    }
    std::filesystem::path temporary = archive;
    temporary += ".tmp";
    if (!writeCompressed(temporary, manifest)) {
        return false;
    }
    {
        // Opened only after writeCompressed() has closed its file, so the stamp lands behind the
        // complete gzip data. The block closes this stream before the rename.
        std::ofstream tail(temporary, std::ios::binary | std::ios::app);
        if (!tail.write(stamp.data(), static_cast<std::streamsize>(stamp.size()))) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, archive, error);
    return !error;
}

}  // namespace tabrina
