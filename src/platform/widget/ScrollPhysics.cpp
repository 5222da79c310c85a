/*
 * Evaluates flick and spring motion in closed form from a start state and the time since then,
 * keeping no state, so the frame rate cannot bend the path.
 */
#include "platform/widget/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace platform::scroll {

double decayPerMs(std::optional<double> friction) {
  // A friction of zero or less would never stop a flick; the least friction kept is 0.01.
  const double f = std::max(friction.value_or(1.0), 0.01);
  return std::pow(baseDecayPerMs, f);
}

double flickPosition(double x0, double v, double decay, Millis t) {
  return x0 + v * (std::pow(decay, t) - 1) / std::log(decay);
}

double flickVelocity(double v, double decay, Millis t) {
  return v * std::pow(decay, t);
}

Millis flickDuration(double v, double decay, double rest) {
  const double speed = std::abs(v);
  if (speed <= rest) return 0;
  return std::log(rest / speed) / std::log(decay);
}

double overscrollFactor(double overscroll, double viewport) {
  if (viewport <= 0) return 0;
  // At 372 past the end of a 744 viewport f is 0.5 and the factor 0.13; the clamp keeps the factor
  // from rising again beyond one full viewport.
  const double f = 1 - std::clamp(std::abs(overscroll) / viewport, 0.0, 1.0);
  return 0.52 * f * f;
}

double springDisplacement(double d0, double v0, Millis t) {
  if (t >= springSettleMs) return 0;
  const double w = springOmegaPerMs;
  return (d0 + (v0 + w * d0) * t) * std::exp(-w * t);
}

}  // namespace platform::scroll
