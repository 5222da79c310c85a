#include "Scrolling.h"

#include <sys/resource.h>

#include "HeavyPage.h"

namespace bench {

namespace {

// The process's CPU time so far, user and system, in ms: the band threads' busy waits count.
double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

}  // namespace

ScrollFigures scrolling(const std::filesystem::path& assets, int w, int h, bool windowed) {
  World world(assets, w, h);
  Target target(w, h, windowed);
  auto view = buildHeavyPage(world.runtime, world.runtime.sceneLayer(), 12, 0);
  platform::sdl::SdlRenderer r(target.renderer, world.resources, world.metrics, target.options());
  warm(r, world.runtime.stage());
  target.present();
  std::vector<double> frames, presents, totals;
  const double cpuBefore = cpuMs();
  // 40 units a frame (2400 a second, a brisk flick) for 10 s: through about 3.5 images.
  for (int i = 0; i < 600; ++i) {
    const auto s = Clock::now();
    view->scrollToOffset(-40.0 * i);
    r.draw(world.runtime.stage());
    SDL_RenderFlush(target.renderer);
    frames.push_back(msSince(s));
    const auto p = Clock::now();
    const SDL_Rect drawn = r.damage();
    target.present(&drawn);
    presents.push_back(msSince(p));
    totals.push_back(msSince(s));
    paceFrom(s);
  }
  return {statsOf(frames), statsOf(presents), statsOf(totals), (cpuMs() - cpuBefore) / 600};
}

}  // namespace bench
