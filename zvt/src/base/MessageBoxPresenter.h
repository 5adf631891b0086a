#pragma once

#include <string_view>

namespace zvt {

enum class MessageBoxModality { Task, System };

// Shows an error box to the player and waits until it is dismissed. The frame provides the
// real window; without one, fatal reports are only logged.
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;

    // False when no box could be shown.
    virtual bool showError(std::string_view title, std::string_view text, MessageBoxModality modality) = 0;
};

}  // namespace zvt
