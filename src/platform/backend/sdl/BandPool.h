#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <semaphore>
#include <thread>
#include <vector>

namespace platform::sdl {

// Runs one job in parts on the calling thread and on threads that live as long as the pool, so
// that a frame pays no thread start. Writing a frame's pixels is bound by memory bandwidth,
// which one core alone cannot use up.
//
// A sleeping thread takes about a tenth of a millisecond to wake, as long as a small frame's
// whole write, and each wake costs the waker a system call. So:
// - `prepare()` wakes the threads ahead, while the frame is still being worked out, and a
//   woken thread waits busily for a short while for work before it sleeps again;
// - the caller wakes one thread, which wakes two more, and so on;
// - a job is cut into more parts than there are threads, and each thread takes the next part
//   left: a thread that wakes late takes fewer, and nobody waits for it.
class BandPool {
 public:
  explicit BandPool(int threads);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  // The calling thread and the pool's own.
  int threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Wakes `helpers` of the pool's threads for a job that is likely to come soon.
  void prepare(int helpers);
  // Calls job(0) ... job(parts - 1), each once, on this thread and up to `helpers` others, and
  // returns when all have returned. At most 65535 parts.
  void run(const std::function<void(int)>& job, int parts, int helpers);

 private:
  enum State : int { sleeping, awake };
  struct Worker {
    std::binary_semaphore wake{0};
    std::atomic<int> state{sleeping};
    std::thread thread;
  };
  void work(std::size_t index);
  void wake(std::size_t index);
  bool take();
  bool partsLeft() const;

  std::vector<std::unique_ptr<Worker>> workers_;
  // The job's number, its parts and the next part to take, read and taken as one, so that a
  // part is always taken from the job it belongs to.
  std::atomic<std::uint64_t> ticket_{0};
  const std::function<void(int)>* job_ = nullptr;
  std::atomic<int> done_{0};
  std::atomic<std::size_t> helpers_{0};
  std::atomic<bool> stopping_{false};
};

}  // namespace platform::sdl
