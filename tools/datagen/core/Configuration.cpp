/*
 * Pairs the files of one configuration with the writers that fill them. Three factories choose the
 * file names, the load that reads them and the required first key component, then share one
 * constructor. Keys gather in memory through the writers, and store() turns them into files, so it
 * must come after the last key. A second store() into the same FileStore throws, because the names
 * are already taken.
 */
#include "core/Configuration.h"

#include "core/FileStore.h"

namespace datagen {

namespace {

// The client's first load reads the shared files; any later load reads them again.
constexpr std::string_view kFirstLoaded = "main";

}  // namespace

Configuration::Configuration(std::unique_ptr<ConfigFile> values, std::unique_ptr<ConfigFile> texts,
                             KeyRegistry& registry, const FileStore& files)
    : values_(std::move(values)), texts_(std::move(texts))
{
    // The key writer refers to the files, which live on the heap so that moving the Configuration
    // leaves their addresses unchanged. Without a language file, texts join the values file.
    keys_ = std::make_unique<KeyWriter>(*values_, texts_ ? *texts_ : *values_, registry, files);
    toolkit_ = std::make_unique<ToolkitWriter>(*keys_);
}

Configuration Configuration::module(std::string_view name, KeyRegistry& registry, const FileStore& files)
{
    const std::string base = "Conf." + std::string(name) + ".generic.";
    return Configuration(std::make_unique<ConfigFile>(base + "nolang.txt", std::string(name), std::string(name)),
                         std::make_unique<ConfigFile>(base + "lang.txt", std::string(name), std::string(name)), registry,
                         files);
}

Configuration Configuration::global(std::string_view topLevel, KeyRegistry& registry, const FileStore& files)
{
    return Configuration(
        std::make_unique<ConfigFile>("Conf.global.nolang.txt", std::string(kFirstLoaded), std::string(topLevel)),
        std::make_unique<ConfigFile>("Conf.global.lang.txt", std::string(kFirstLoaded), std::string(topLevel)), registry,
        files);
}

Configuration Configuration::installation(std::string_view topLevel, KeyRegistry& registry, const FileStore& files)
{
    return Configuration(std::make_unique<ConfigFile>("casino.ini", std::string(kFirstLoaded), std::string(topLevel)),
                         nullptr, registry, files);
}

void Configuration::store(FileStore& files) const
{
    files.write(values_->fileName(), values_->text(), FileKind::Configuration);
    if (texts_) {
        files.write(texts_->fileName(), texts_->text(), FileKind::Configuration);
    }
}

}  // namespace datagen
