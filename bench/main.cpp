// Renderer and memory figures for bench/README.md. Not a test: it runs for a few minutes and
// prints tables. Each figure is measured in the file named after it; this prints them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppWindow.h"
#include "BenchAssets.h"
#include "BenchWorld.h"
#include "Floor.h"
#include "ProfileLoad.h"
#include "SceneWalks.h"
#include "Scrolling.h"
#include "TapToTransition.h"

using bench::Clock;
using bench::Floor;
using bench::ScrollFigures;
using bench::Stats;
using bench::TapFigures;
using bench::Target;

namespace {

// The app in its own window: start-up, idle and a running countdown, each in fresh processes.
void printAppWindowRows(const std::filesystem::path& assets) {
  // Callers check for a display first, as these runs need the app's real window.
  std::vector<double> startups;
  for (int i = 0; i < 7; ++i) {
    // Read before the child exists and passed on in nanoseconds, so that the child can count the
    // time its own creation takes.
    const auto started = Clock::now().time_since_epoch();
    const std::string line = bench::childLine(
        assets,
        "--app-window " +
            std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(started).count()));
    startups.push_back(std::atof(line.c_str()));
  }
  // back() is the slowest run only once the list is sorted; of seven runs the median is the
  // fourth.
  std::sort(startups.begin(), startups.end());
  std::printf("\nthe app, process start to first present: median %.1f ms, slowest %.1f ms\n",
              bench::median(startups), startups.back());
  // The 0 is filler: main looks at argv[2] for a run's name only when there are at least three
  // arguments, and it does not read the third for the idle and countdown runs.
  const std::string idle = bench::childLine(assets, "--idle 0");
  // A line that does not parse leaves -1 in the row, which no real count can give.
  long ticks = -1;
  int presents = -1;
  std::sscanf(idle.c_str(), "%ld %d", &ticks, &presents);
  std::printf("the app idle on its home menu for 10 s: %ld CPU ticks, %d presents\n", ticks,
              presents);
  const std::string countdown = bench::childLine(assets, "--countdown 0");
  ticks = -1;
  presents = -1;
  int read = 0;
  // %n stores how many characters were read up to there and is reached only after both numbers.
  // From "12 600 60 59" it gives 6, so the rest, " 60 59", becomes the per-second list; if either
  // number is missing, read stays 0 and the whole line goes to the stream below.
  std::sscanf(countdown.c_str(), "%ld %d%n", &ticks, &presents, &read);
  std::istringstream in(countdown.substr(static_cast<std::size_t>(read)));
  std::string perSecond;
  for (int n = 0; in >> n;) {
    perSecond += ' ';
    perSecond += std::to_string(n);
  }
  std::printf("the app with a running countdown for 10 s: %ld CPU ticks, %d presents", ticks,
              presents);
  if (!perSecond.empty()) std::printf(" (per second:%s)", perSecond.c_str());
  std::printf("\n");
}

// Needs neither the asset directory nor a display, so main can call it before it sets up either.
void printProfileRows() {
  std::printf(
      "\nloading user.json:\n\n| profile | members | bytes | load | read back unchanged | "
      "the app's start through the splash |\n|---|---|---|---|---|---|\n");
  for (const auto& p : bench::profileLoads()) {
    std::printf("| %s | %zu | %zu | %.2f ms | %.2f ms | %.1f ms |\n", p.what.c_str(), p.members,
                p.bytes, p.load, p.readBack, p.start);
  }
}

}  // namespace

// With no run named this prints all the tables. With DIR, a run's name and its values it takes one
// measurement and exits, which is the form the children started for the tables use. Three
// arguments are enough for the app's start, idle and countdown runs; the others need a width and a
// height as well.
int main(int argc, char** argv) {
  // Last, after DIR or alone: only the loading of the profile.
  if (argc > 1 && std::string(argv[argc - 1]) == "--profile-only") {
    printProfileRows();
    return 0;
  }
  // Last, after DIR or alone: only the app in its window.
  const bool windowOnly = argc > 1 && std::string(argv[argc - 1]) == "--window-only";
  // Takes the flag off the count so that it is not read as DIR: "--window-only" alone leaves argc
  // at 1 and the temporary directory is used, while "DIR --window-only" leaves 2 and argv[1] is
  // DIR.
  if (windowOnly) --argc;
  const std::filesystem::path assets =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::temp_directory_path() / "orvanta-bench-assets";
  std::filesystem::create_directories(assets);
  if (argc > 3) {
    const std::string run = argv[2];
    if (run == "--app-window") {
      // The app runs on its own files from appAssets, not on the images in DIR.
      bench::firstPresent(bench::appAssets(), std::atoll(argv[3]));
      return 0;
    }
    if (run == "--idle") {
      bench::idleOnHome(bench::appAssets());
      return 0;
    }
    if (run == "--countdown") {
      bench::runningCountdown(bench::appAssets());
      return 0;
    }
  }
  if (argc > 4) {
    const std::string run = argv[2];
    const int w = std::atoi(argv[3]);
    const int h = std::atoi(argv[4]);
    // One figure alone, for a profiler.
    if (run == "--tap") {
      bench::linkPageImages(assets, 403);
      bench::writeButtonImages(assets);
      const TapFigures t = bench::tapToTransition(assets, w, h);
      std::printf("tap to first frame %.2f ms, to images %.2f ms, transition slowest %.2f ms\n",
                  t.tapToFirstFrame, t.tapToImages, t.transition.slowest);
      return 0;
    }
    if (run == "--scroll") {
      bench::linkPageImages(assets, 403);
      bench::writeButtonImages(assets);
      const ScrollFigures s = bench::scrolling(assets, w, h, false);
      std::printf("scroll median %.2f ms, slowest %.2f ms, CPU per frame %.2f ms\n", s.draw.median,
                  s.draw.slowest, s.cpuPerFrame);
      return 0;
    }
    if (run == "--app-scenes" || run == "--app-scenes-windowed") {
      bench::appScenes(bench::appAssets(), w, h, run == "--app-scenes-windowed");
    } else {
      // Any other name ends here, --scenes-headless included; only --scenes-drawn passes true.
      bench::manyScenes(assets, run == "--scenes-drawn", w, h);
    }
    // Printed last, so that the peak covers the scenes just run.
    std::printf("%.1f\n", bench::ownPeakMegabytes());
    return 0;
  }
  if (windowOnly) {
    if (!std::getenv("DISPLAY")) {
      std::fprintf(stderr, "bench: --window-only needs an X display\n");
      return 2;
    }
    printAppWindowRows(assets);
    return 0;
  }
  bench::linkPageImages(assets, 403);
  bench::writeButtonImages(assets);
  std::printf("cores: %u\n\n", std::thread::hardware_concurrency());
  std::printf(
      "| screen | clear hot | clear paced (floor) | memset hot / paced | scroll median | / floor "
      "| scroll slowest | frames > 16.7 ms | CPU per frame | tap to first frame | tap to images "
      "| transition slowest |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  // The second doubles both sides of the first and so has four times the pixels: 3145728 against
  // 786432.
  const std::pair<int, int> sizes[] = {{768, 1024}, {1536, 2048}};
  for (auto [w, h] : sizes) {
    Floor floor;
    {
      // The block ends the target's life before scrolling starts, so that its memory is not held
      // during the later measurements.
      Target t(w, h);
      floor = bench::floorOf(t);
    }
    const ScrollFigures scroll = bench::scrolling(assets, w, h, false);
    const Stats& s = scroll.draw;
    const TapFigures tap = bench::tapToTransition(assets, w, h);
    // The "/ floor" column is the scroll median over the paced clear: 6 ms over 2 ms prints 3.00.
    std::printf(
        "| %dx%d | %.2f ms | %.2f ms | %.2f / %.2f ms | %.2f ms | %.2f | %.2f ms | %d of 600 | "
        "%.2f ms | %.1f ms | %.1f ms | %.2f ms |\n",
        w, h, floor.hot, floor.paced, floor.memsetHot, floor.memsetPaced, s.median,
        s.median / floor.paced, s.slowest, s.over, scroll.cpuPerFrame, tap.tapToFirstFrame,
        tap.tapToImages, tap.transition.slowest);
    // Into a pipe or a file stdout is buffered in blocks; the flush shows the row before the next
    // slow measurement.
    std::fflush(stdout);
  }
  const bool display = std::getenv("DISPLAY") != nullptr;
  if (display) {
    std::printf(
        "\nwindowed (the frame shown through the window's surface):\n\n| screen | draw median | "
        "present median | present slowest | frame slowest |\n|---|---|---|---|---|\n");
    for (auto [w, h] : sizes) {
      const ScrollFigures f = bench::scrolling(assets, w, h, true);
      std::printf("| %dx%d | %.2f ms | %.2f ms | %.2f ms | %.2f ms |\n", w, h, f.draw.median,
                  f.present.median, f.present.slowest, f.frame.slowest);
      std::fflush(stdout);
    }
    printAppWindowRows(assets);
  }
  std::printf("\npeak memory (MB):\n\n");
  std::printf("| run | 768x1024 | 1536x2048 |\n|---|---|---|\n");
  std::vector<std::pair<const char*, const char*>> runs = {
      {"191 scenes / 403 images, headless", "--scenes-headless"},
      {"191 scenes / 403 images, drawing every frame", "--scenes-drawn"},
      {"the app's own scenes, drawing every frame", "--app-scenes"}};
  // Without a display the windowed row is left out and the run goes on, unlike --window-only,
  // which exits with 2.
  if (display) runs.push_back({"the app's own scenes, windowed", "--app-scenes-windowed"});
  for (const auto& [label, run] : runs) {
    std::printf("| %s | %.0f | %.0f |\n", label, bench::peakMegabytesOf(assets, run, 768, 1024),
                bench::peakMegabytesOf(assets, run, 1536, 2048));
    std::fflush(stdout);
  }
  printProfileRows();
  return 0;
}
