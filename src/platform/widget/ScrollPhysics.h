#pragma once

#include <optional>

#include "platform/time/Clock.h"

namespace platform {

// Pure functions of time for the vertical scroll view. Positions are the content offset: the
// y of the content's origin relative to the area's top edge; the range runs from `maxOffset`
// (at rest at the top, = topPadding) down to `minOffset` (scrolled to the end).
//
// The choices, all in content units and milliseconds:
// - Drag: the content follows the finger one to one inside the range. A touch handed over by
//   a child (takeFocus) is measured from where it began, so the point first touched stays
//   under the finger.
// - Flick: on release the velocity is the finger's average over its last 100 ms of movement
//   (0 when it rested longer than that). The content then moves at v * decay^t, so
//   x(t) = x0 + v * (decay^t - 1) / ln(decay), and stops where the speed falls below
//   0.01 units/ms. decay = 0.998 ^ friction per ms; friction 1 and an unset friction are the
//   same rate (a flick at 1 unit/ms travels about 500 units and rests after about 2.3 s).
// - Bounce on: past an end a drag moves the content by overscrollFactor of the finger's
//   movement outwards (back towards the range it follows the finger fully); the factor
//   falls with the distance already overscrolled, so the content never leaves the viewport.
//   After release, or when a flick reaches an end with speed left, a critically damped spring
//   (omega 0.02 per ms) brings the content back to the end; it is set exactly onto the end
//   after springSettleMs.
// - Bounce off: the content is clamped to the range while dragged, and a flick stops dead
//   at the end it reaches.
// - A touch that begins on the area itself (not on a child that takes it) catches running
//   motion where the content is; a touch taken away (cancelled) lets go without a flick.
// - Range: see ScrollView; hidden objects do not count towards the extent. It is measured anew
//   whenever it is needed, so content added after the view was made counts.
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
inline constexpr double springOmegaPerMs = 0.02;
inline constexpr double restSpeed = 0.01;        // units per ms
inline constexpr Millis velocityWindowMs = 100;  // the finger's recent movement that counts

}  // namespace scroll
}  // namespace platform
