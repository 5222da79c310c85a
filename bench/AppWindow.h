#pragma once

#include <filesystem>

namespace bench {

// The app in its own window, as a student starts it. `startedAt`: the steady clock when the
// parent started this process, in ns. Prints the milliseconds from then to the first present,
// or with `idle`, the CPU ticks and presents over 10 s once the home menu has settled (the
// splash hands over to it at about 6 s).
void appWindow(const std::filesystem::path& assets, long long startedAt, bool idle);

}  // namespace bench
