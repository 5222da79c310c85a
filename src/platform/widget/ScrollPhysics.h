#pragma once

#include <optional>

#include "platform/time/Clock.h"

namespace platform {

// Pure functions of time for the vertical scroll view. Positions are the content offset: the
// y of the content's origin relative to the area's top edge; the range runs from `maxOffset`
// (at rest at the top, = topPadding) down to `minOffset` (scrolled to the end).
namespace scroll {

// The standard deceleration of a flick: velocity falls by this factor every millisecond
// (the phone platform's "normal" rate). `friction` scales it: decay = base ^ friction, so
// friction 1 and an unset friction both give the standard rate.
inline constexpr double baseDecayPerMs = 0.998;
double decayPerMs(std::optional<double> friction);

// A flick left with velocity v (units per ms) at offset x0: position after t ms, and where it
// comes to rest (the limit as t grows).
double flickPosition(double x0, double v, double decay, Millis t);
double flickVelocity(double v, double decay, Millis t);
// The time until the speed falls below `restSpeed` (units per ms).
Millis flickDuration(double v, double decay, double restSpeed = 0.01);

// A finger dragging content past an end moves it by less than the finger moves:
// factor 0.52 * (1 - overscroll / viewport)^2, as the phone platform's bouncing scroll does.
double overscrollFactor(double overscroll, double viewport);

// Back from beyond an end: a critically damped spring from displacement d0 (and velocity v0)
// towards 0; displacement after t ms.
double springDisplacement(double d0, double v0, Millis t);
inline constexpr Millis springSettleMs = 400;

}  // namespace scroll
}  // namespace platform
