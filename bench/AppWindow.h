#pragma once

#include <filesystem>

namespace bench {

// The app in its own window, as a student starts it, each run in a fresh process. Each prints
// one line for the parent.

// `startedAt`: the steady clock when the parent started this process, in ns. Prints the
// milliseconds from then to the first present.
void firstPresent(const std::filesystem::path& assets, long long startedAt);

// Prints the CPU ticks and presents over 10 s once the home menu has settled (the splash hands
// over to it at about 6 s).
void idleOnHome(const std::filesystem::path& assets);

// Once the home menu has settled, plays a 12 s rewarded video through the local simulation and
// prints, for 10 s of its countdown from half a second after it began (the seconds it shows
// fall inside, none at the edges): the CPU ticks, the presents, and the presents in each of
// the 10 seconds.
void runningCountdown(const std::filesystem::path& assets);

}  // namespace bench
