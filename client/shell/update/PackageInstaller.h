#pragma once

#include <string>

namespace tabrina {

// What the main menu needs of the update manager about game packages.
class PackageInstaller {
public:
    virtual ~PackageInstaller() = default;
    virtual bool isInstalled(const std::string& name) const = 0;
    // Queued or being downloaded.
    virtual bool isQueued(const std::string& name) const = 0;
    // False when the package could not be queued.
    virtual bool startDownload(const std::string& name) = 0;
    virtual void cancel(const std::string& name) = 0;
};

}  // namespace tabrina
