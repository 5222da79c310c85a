#include "platform/backend/sdl/BandPool.h"

#include <algorithm>
#include <chrono>

namespace platform::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// How long a woken thread waits busily for work before it sleeps again: after prepare(), about
// as long as a frame takes to be worked out when no tiles are made; after a part, a moment for
// the next run of the same frame. Each microsecond of it is CPU time on every woken thread: at
// 768 x 1024, 500 and 100 cost a scrolled frame 1.3 ms of CPU more than no waiting at all.
constexpr auto waitForJob = std::chrono::microseconds(150);
constexpr auto waitForNextJob = std::chrono::microseconds(20);

constexpr int maxParts = 0xffff;
std::uint64_t ticketOf(std::uint64_t job, int parts, int next) {
  return job << 32 | static_cast<std::uint64_t>(parts) << 16 | static_cast<std::uint64_t>(next);
}
int partsOf(std::uint64_t ticket) {
  return static_cast<int>(ticket >> 16 & maxParts);
}
int nextOf(std::uint64_t ticket) {
  return static_cast<int>(ticket & maxParts);
}

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

BandPool::BandPool(int threads) {
  const auto n = static_cast<std::size_t>(std::max(threads, 1) - 1);
  for (std::size_t i = 0; i < n; ++i) workers_.push_back(std::make_unique<Worker>());
  for (std::size_t i = 0; i < n; ++i) workers_[i]->thread = std::thread([this, i] { work(i); });
}

BandPool::~BandPool() {
  stopping_.store(true);
  for (auto& w : workers_) {
    if (w->state.exchange(awake) == sleeping) w->wake.release();
  }
  for (auto& w : workers_) w->thread.join();
}

// Wakes the threads of the tree from `index` down: a sleeping one is woken and wakes its own
// two, and an awake one is passed through to its two.
void BandPool::wake(std::size_t index) {
  if (index >= helpers_.load()) return;
  Worker& w = *workers_[index];
  if (w.state.exchange(awake) == sleeping) {
    w.wake.release();
    return;
  }
  wake(2 * index + 1);
  wake(2 * index + 2);
}

void BandPool::prepare(int helpers) {
  helpers_.store(static_cast<std::size_t>(std::clamp(helpers, 0, threads() - 1)));
  wake(0);
}

void BandPool::run(const std::function<void(int)>& job, int parts, int helpers) {
  parts = std::clamp(parts, 0, maxParts);
  helpers = std::min(helpers, parts - 1);
  if (workers_.empty() || helpers <= 0) {
    for (int part = 0; part < parts; ++part) job(part);
    return;
  }
  job_ = &job;
  done_.store(0, std::memory_order_relaxed);
  ticket_.store(ticketOf((ticket_.load(std::memory_order_relaxed) >> 32) + 1, parts, 0));
  prepare(helpers);
  take();
  for (int done; (done = done_.load(std::memory_order_acquire)) != parts;) {
    done_.wait(done, std::memory_order_acquire);
  }
}

// Runs parts of the posted job while any are left; true when it ran one.
bool BandPool::take() {
  bool ran = false;
  std::uint64_t ticket = ticket_.load(std::memory_order_acquire);
  while (nextOf(ticket) < partsOf(ticket)) {
    if (!ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) continue;
    (*job_)(nextOf(ticket));
    if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == partsOf(ticket)) done_.notify_one();
    ran = true;
    ticket = ticket_.load(std::memory_order_acquire);
  }
  return ran;
}

bool BandPool::partsLeft() const {
  const std::uint64_t ticket = ticket_.load();
  return nextOf(ticket) < partsOf(ticket);
}

void BandPool::work(std::size_t index) {
  Worker& me = *workers_[index];
  for (;;) {
    me.wake.acquire();
    if (stopping_.load()) return;
    wake(2 * index + 1);
    wake(2 * index + 2);
    auto until = Clock::now() + waitForJob;
    for (;;) {
      if (stopping_.load()) return;
      if (take()) {
        until = Clock::now() + waitForNextJob;
        continue;
      }
      if (Clock::now() < until) {
        relax();
        continue;
      }
      // To sleep; but a job (or the stop) may have come just before the state said so, and
      // its waker then passed this thread by.
      me.state.store(sleeping);
      if (!partsLeft() && !stopping_.load()) break;
      // Awake again, and the wake that a waker may have sent meanwhile is taken back.
      if (me.state.exchange(awake) == awake) me.wake.acquire();
    }
  }
}

}  // namespace platform::sdl
