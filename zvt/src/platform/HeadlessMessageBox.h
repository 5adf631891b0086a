#pragma once

#include "platform/SystemMessageBox.h"

#include <cstdio>
#include <string>
#include <vector>

namespace zvt::platform {

// With no screen to show a box on, the text goes to the standard error stream; the boxes
// "shown" are kept for inspection.
class HeadlessMessageBox : public SystemMessageBox {
public:
    struct Shown {
        std::string title;
        std::string text;
    };

    bool showError(const std::string& title, const std::string& text) override
    {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        shown_.push_back({title, text});
        return true;
    }

    const std::vector<Shown>& shown() const { return shown_; }

private:
    std::vector<Shown> shown_;
};

}  // namespace zvt::platform
