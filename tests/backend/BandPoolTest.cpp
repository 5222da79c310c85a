#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/backend/sdl/BandPool.h"

namespace {

using platform::sdl::BandPool;

// Runs `jobs` jobs and checks that each ran every part exactly once, on no more threads than
// the caller and its helpers.
void expectEachPartOnce(BandPool& pool, int jobs, int parts, int helpers,
                        const std::function<void(int job)>& between = {}) {
  for (int j = 0; j < jobs; ++j) {
    std::vector<std::atomic<int>> calls(static_cast<std::size_t>(std::max(parts, 1)));
    std::atomic<int> stray{0};
    std::mutex m;
    std::set<std::thread::id> threads;
    pool.run(
        [&](int part) {
          if (part < 0 || part >= parts) {
            stray.fetch_add(1);
          } else {
            calls[static_cast<std::size_t>(part)].fetch_add(1);
          }
          std::lock_guard lock(m);
          threads.insert(std::this_thread::get_id());
        },
        parts, helpers);
    ASSERT_EQ(stray.load(), 0) << "job " << j;
    for (int p = 0; p < parts; ++p) {
      ASSERT_EQ(calls[static_cast<std::size_t>(p)].load(), 1) << "job " << j << " part " << p;
    }
    ASSERT_LE(static_cast<int>(threads.size()), std::max(helpers, 0) + 1) << "job " << j;
    if (between) between(j);
  }
}

TEST(BandPool, RunsEveryPartOnceWhateverTheThreadsAndParts) {
  struct Case {
    int threads, parts, helpers;
  };
  const Case cases[] = {
      {1, 5, 0},   // no threads of its own: all on the caller
      {4, 1, 3},   // one part: nothing to share
      {4, 37, 3},  // more parts than threads
      {8, 64, 7},  //
      {8, 3, 7},   // more helpers than parts
      {8, 40, 2},  // fewer helpers than the pool has
      {8, 0, 7},   // nothing to do
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.threads << " threads, " << c.parts << " parts, " << c.helpers << " helpers");
    BandPool pool(c.threads);
    expectEachPartOnce(pool, 300, c.parts, c.helpers);
  }
}

// The threads sleep once they have waited long enough for work, and wake again for the next
// job, prepared for or not; a pool is let go with its threads awake or asleep.
TEST(BandPool, JobsAfterTheThreadsHaveSleptAndPreparedJobs) {
  BandPool pool(6);
  expectEachPartOnce(pool, 40, 30, 5, [&](int job) {
    if (job % 3 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (job % 2 == 0) pool.prepare(5);
  });
  pool.prepare(3);
  expectEachPartOnce(pool, 1, 30, 5);  // more helpers than were prepared

  auto awake = std::make_unique<BandPool>(6);
  awake->prepare(5);
  awake.reset();
}

}  // namespace
