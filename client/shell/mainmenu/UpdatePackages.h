#pragma once

#include "update/PackageInstaller.h"

namespace tabrina {

// The game packages as the running update manager keeps them. Without an update manager
// every package counts as installed and nothing can be downloaded.
class UpdatePackages : public PackageInstaller {
public:
    bool isInstalled(const std::string& name) const override;
    bool isQueued(const std::string& name) const override;
    bool startDownload(const std::string& name) override;
    void cancel(const std::string& name) override;
};

}  // namespace tabrina
