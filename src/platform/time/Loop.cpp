#include "platform/time/Loop.h"

#include <algorithm>

namespace platform {

TimerId Loop::after(Millis delay, std::function<void()> fn) {
  const TimerId id = nextId_++;
  const Millis due = clock_.now() + std::max(delay, 0.0);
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
  while (!tasks_.empty() && tasks_.begin()->first.due <= clock_.now()) {
    auto node = tasks_.extract(tasks_.begin());
    dueById_.erase(node.key().id);
    // Taken out before it runs, so the task may schedule or cancel anything, itself included.
    if (node.mapped()) node.mapped()();
    ++ran;
  }
  return ran;
}

std::optional<Millis> Loop::nextDue() const {
  if (tasks_.empty()) return std::nullopt;
  return tasks_.begin()->first.due;
}

}  // namespace platform
