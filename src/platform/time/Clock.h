#pragma once

namespace platform {

// Milliseconds since the run began. A double, so that frames of 1000/60 ms add up exactly
// enough and virtual time can be stepped to any instant.
using Millis = double;

// The one source of time for timers, tweens, transitions and scroll animation. Nothing in the
// platform or the app reads the wall clock directly; the desktop backend advances this clock
// from the real time, tests and headless runs advance it by hand.
class Clock {
 public:
  Millis now() const { return now_; }
  // Time never runs backwards; a smaller value is ignored.
  void advanceTo(Millis t) {
    if (t > now_) now_ = t;
  }

 private:
  Millis now_ = 0;
};

}  // namespace platform
