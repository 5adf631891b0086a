#pragma once

#include "base/Color.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace zvt {
class Button;
class Picture;
}  // namespace zvt

namespace tabrina {
class TableWidgets;
}

namespace roulette {

// The LCD panel beside the wheel: the last winning numbers, newest on top, each in the colour
// of its pocket.
class LcdHistory {
public:
    enum class Kind { Black = 0, Red = 1, Green = 2 };

    explicit LcdHistory(const tabrina::TableWidgets& widgets);
    ~LcdHistory();

    void add(std::int32_t number);
    const std::deque<std::int32_t>& numbers() const { return numbers_; }

    static Kind kindOf(std::int32_t number);
    // "0" and "00" for 37 and 38.
    static std::string textOf(std::int32_t number);

private:
    void show();

    std::unique_ptr<zvt::Picture> panel_;
    std::vector<std::unique_ptr<zvt::Button>> lines_;
    std::deque<std::int32_t> numbers_;
    // By kind; a colour the table does not configure is the lines' own.
    std::array<zvt::Color, 3> colours_{};
};

}  // namespace roulette
