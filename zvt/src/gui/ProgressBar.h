#pragma once

#include "gui/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace zvt {

class Bitmap;
class CompoundBitmap;

enum class PercentDisplay { Hidden, Shown };

// A bar filled to the fraction of its value within its range, with a caption (the label,
// optionally followed by the percentage) centred on it.
class ProgressBar : public Component {
public:
    // "ProgressBar.minValue", "ProgressBar.maxValue", "ProgressBar.showPercent" and the
    // pictures "ProgressBar.border", "ProgressBar.freeSpace", "ProgressBar.filledSpace".
    explicit ProgressBar(std::string_view prefix);
    ~ProgressBar() override;

    // Clamped to the range.
    void setValue(float value);
    float getValue() const { return value_; }
    void setLabel(std::string_view utf8);
    // (value - minimum) / (maximum - minimum), 0 for an empty range.
    double fraction() const;

    void paint(Bitmap& bitmap) override;

private:
    void rebuildText();

    std::unique_ptr<CompoundBitmap> border_;
    std::unique_ptr<Bitmap> freeSpace_;
    std::unique_ptr<Bitmap> filledSpace_;
    float minValue_ = 0.0F;
    float maxValue_ = 100.0F;
    float value_ = 0.0F;
    std::string label_;
    PercentDisplay percent_ = PercentDisplay::Hidden;
};

}  // namespace zvt
