#include "platform/time/Loop.h"

#include <algorithm>

namespace platform {

TimerId Loop::after(Millis delay, std::function<void()> fn) {
  return at(clock_.now() + std::max(delay, 0.0), std::move(fn));
}

TimerId Loop::at(Millis due, std::function<void()> fn) {
  const TimerId id = nextId_++;
  due = std::max(due, clock_.now());
  tasks_.emplace(Key{due, id}, std::move(fn));
  dueById_.emplace(id, due);
  return id;
}

bool Loop::cancel(TimerId id) {
  auto it = dueById_.find(id);
  if (it == dueById_.end()) return false;
  tasks_.erase(Key{it->second, id});
  dueById_.erase(it);
  return true;
}

bool Loop::pending(TimerId id) const {
  return dueById_.count(id) > 0;
}

int Loop::runDue() {
  int ran = 0;
  const Millis now = clock_.now();
  const TimerId scheduledBefore = nextId_;
  // Ids grow with every schedule, so a task made during this pass is found by its id even
  // when it is due before one that was already waiting.
  for (auto it = tasks_.begin(); it != tasks_.end() && it->first.due <= now;) {
    if (it->first.id >= scheduledBefore) {
      ++it;
      continue;
    }
    auto node = tasks_.extract(it);
    dueById_.erase(node.key().id);
    // Taken out before it runs, so the task may schedule or cancel anything, itself included.
    if (node.mapped()) node.mapped()();
    ++ran;
    // The task may have cancelled or added anything: start again from the earliest.
    it = tasks_.begin();
  }
  return ran;
}

std::optional<Millis> Loop::nextDue() const {
  if (tasks_.empty()) return std::nullopt;
  return tasks_.begin()->first.due;
}

}  // namespace platform
