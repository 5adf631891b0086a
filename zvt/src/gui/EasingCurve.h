#pragma once

namespace zvt {

// A function of t in [0, 1] that shapes a motion or a fade; the curves are shared process-wide.
using EasingCurve = double (*)(double t);

namespace Curves {

double linear(double t);
double square(double t);
double easeIn(double t);
double easeOut(double t);
double smooth(double t);
double bump(double t);
double smoothBump(double t);
double rise(double t);
double sine(double t);
double cosine(double t);

}  // namespace Curves

}  // namespace zvt
