#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::sdl {

// Runs one job in `bands` parts at once: part 0 on the calling thread, the others on threads
// that live as long as the pool, so that a frame pays no thread start. Writing a frame's pixels
// is bound by memory bandwidth, which one core alone cannot use up.
class BandPool {
 public:
  explicit BandPool(int bands);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  int bands() const { return static_cast<int>(workers_.size()) + 1; }
  // Calls job(0) ... job(bands() - 1), each once, and returns when all have returned.
  void run(const std::function<void(int)>& job);

 private:
  void work(int band);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  std::uint64_t generation_ = 0;
  int running_ = 0;
  bool stopping_ = false;
};

}  // namespace platform::sdl
