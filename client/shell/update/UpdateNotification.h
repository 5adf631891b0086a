#pragma once

#include <cstdint>
#include <string>

namespace tabrina {

// What the update worker tells the screens; the numbers are those of the local notification
// (type 206) that the login and the main menu understand.
enum class UpdateCode : std::int32_t {
    BaseDownloadStarts = 0,
    BaseDownloadProgress = 1,
    BaseUnpackProgress = 2,
    PackageDownloadStarts = 3,
    PackageDownloadProgress = 5,
    PackageUnpackProgress = 6,
    PackageReady = 7,
    BaseFinished = 8,
    Cancelled = 9,
    Failed = 10,
    NothingToUpdate = 15,
};

// The item is named by text ("." for the base installation, else the package name), so a
// notification stays valid whatever happens to the queue it came from.
struct UpdateNotification {
    static constexpr const char* kBaseItem = ".";

    UpdateCode code = UpdateCode::Failed;
    std::string item;
    std::int32_t value = 0;

    bool operator==(const UpdateNotification&) const = default;
};

class UpdateListener {
public:
    virtual ~UpdateListener() = default;
    virtual void onUpdateNotification(const UpdateNotification& notification) = 0;
};

}  // namespace tabrina
