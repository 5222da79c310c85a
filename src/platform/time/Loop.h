#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "platform/time/Clock.h"

namespace platform {

using TimerId = std::uint64_t;

// The app's single event loop: one-shot timers and posted tasks, run one at a time in the
// order of their due time (ties in the order they were scheduled). Alert replies, advertising
// events and timer expiries all reach the app through here, never from inside another handler.
class Loop {
 public:
  explicit Loop(Clock& clock) : clock_(clock) {}

  Clock& clock() { return clock_; }
  Millis now() const { return clock_.now(); }

  // Runs fn once, delay ms from now. The id stays unique for the whole run.
  TimerId after(Millis delay, std::function<void()> fn);
  // Runs fn on the loop as soon as the current handler has returned.
  TimerId post(std::function<void()> fn) { return after(0, std::move(fn)); }
  // True when the timer was still pending; cancelling a fired or unknown timer is harmless.
  bool cancel(TimerId id);
  bool pending(TimerId id) const;

  // Runs fn once at the instant `due` (now, if that has passed). Lets a repeating task keep to
  // a fixed grid instead of adding up delays.
  TimerId at(Millis due, std::function<void()> fn);
  // One pass: runs the tasks that were due when it was entered. What they schedule for now or
  // earlier waits for the next pass, so a task that keeps rescheduling itself cannot hold the
  // caller here. Returns how many ran.
  int runDue();
  std::optional<Millis> nextDue() const;

 private:
  struct Key {
    Millis due;
    TimerId id;
    friend bool operator<(const Key& a, const Key& b) {
      return a.due < b.due || (a.due == b.due && a.id < b.id);
    }
  };
  Clock& clock_;
  TimerId nextId_ = 1;
  std::map<Key, std::function<void()>> tasks_;
  std::map<TimerId, Millis> dueById_;
};

}  // namespace platform
