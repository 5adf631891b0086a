#pragma once

#include <string>

namespace kelvary {

// One throw of the two dice.
class CrapsDice {
public:
    static constexpr int FACES = 6;

    CrapsDice(int first, int second) : first_(first), second_(second) {}
    // A fair throw: each die is a face of a freshly shuffled set of six, from the process's
    // random source.
    static CrapsDice thrown();
    static bool isFace(int value) { return value >= 1 && value <= FACES; }

    int first() const { return first_; }
    int second() const { return second_; }
    int total() const { return first_ + second_; }
    bool isPair() const { return first_ == second_; }
    std::string toString() const { return std::to_string(first_) + "/" + std::to_string(second_); }

private:
    int first_;
    int second_;
};

}  // namespace kelvary
