#pragma once

#include <cstdint>
#include <string_view>

namespace tabrina {

// What the main menu asks of the client around it: the modal message box, a restart and the
// orderly end.
class MenuHost {
public:
    static constexpr std::int32_t kOkBox = 0;
    static constexpr std::int32_t kYesNoBox = 4;
    static constexpr std::int32_t kYesAnswer = 6;

    virtual ~MenuHost() = default;
    // The answer (1 OK ... 7 No), 0 when no box could be shown.
    virtual std::int32_t runMessageBox(std::int32_t kind, std::string_view text) = 0;
    virtual void restartClient() = 0;
    virtual void exitClient() = 0;
};

}  // namespace tabrina
