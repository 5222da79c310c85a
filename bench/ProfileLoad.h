#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// One user.json: the new profile's 18 members, then as many small members the app does not
// know (kept and written back by every save).
struct ProfileLoad {
  std::string what;
  std::size_t members = 0;
  std::size_t bytes = 0;
  double load = 0;      // a fresh store's load, median ms
  double readBack = 0;  // the same store's load again, the file unchanged, median ms
  double start = 0;     // the app headless, process start through the splash's reload, median ms
};

// A new profile, 60,000 members written as a script would ("k0": 0, ...), and as many short
// members as fit under the 1 MB limit.
std::vector<ProfileLoad> profileLoads();

}  // namespace bench
