#include "Scrolling.h"

#include "HeavyPage.h"

namespace bench {

ScrollFigures scrolling(const std::filesystem::path& assets, int w, int h, bool windowed) {
  World world(assets, w, h);
  Target target(w, h, windowed);
  auto view = buildHeavyPage(world.runtime, world.runtime.sceneLayer(), 12, 0);
  platform::sdl::SdlRenderer r(target.renderer, world.resources, world.metrics, target.options());
  warm(r, world.runtime.stage());
  target.present();
  std::vector<double> frames, presents;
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
    paceFrom(s);
  }
  return {statsOf(frames), statsOf(presents)};
}

}  // namespace bench
