#pragma once

#include "gui/Component.h"

#include <memory>
#include <string_view>

namespace zvt {

class Bitmap;

// A picture stretched to its size: a rule between controls, or, without a picture (prefix
// "ZVT.CONTROLS.InvisibleLine"), a spacer.
class Line : public Component {
public:
    static constexpr const char* kInvisiblePrefix = "ZVT.CONTROLS.InvisibleLine";

    // The picture from the prefix followed by ".Line", when that prefix exists.
    explicit Line(std::string_view prefix);
    ~Line() override;

    void paint(Bitmap& bitmap) override;

private:
    std::unique_ptr<Bitmap> picture_;
};

}  // namespace zvt
