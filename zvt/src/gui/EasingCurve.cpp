/*
 * Maps progress t to a weight with stateless functions: some climb from 0 to 1, bump and
 * smoothBump come back to 0, and sine and cosine run through one full period.
 */
#include "gui/EasingCurve.h"

#include <cmath>
#include <numbers>

namespace zvt::Curves {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRiseTop = 0.5;

}  // namespace

double linear(double t) { return t; }
double square(double t) { return t * t; }
double easeIn(double t) { return 1.0 - std::cos(t * kPi / 2.0); }
double easeOut(double t) { return std::sin(t * kPi / 2.0); }
double smooth(double t) { return (1.0 - std::cos(t * kPi)) / 2.0; }
double bump(double t) { return std::sin(t * kPi); }
double smoothBump(double t) { return (1.0 - std::cos(2.0 * kPi * t)) / 2.0; }
// sin(0.5 * pi) is 1, so the curve meets its plateau without a jump.
double rise(double t) { return t < kRiseTop ? std::sin(t * kPi) : 1.0; }
double sine(double t) { return std::sin(2.0 * kPi * t); }
double cosine(double t) { return std::cos(2.0 * kPi * t); }

}  // namespace zvt::Curves
