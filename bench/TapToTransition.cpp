#include "TapToTransition.h"

#include "HeavyPage.h"

namespace bench {
namespace {

class PageScene : public platform::Scene {
 public:
  explicit PageScene(platform::Runtime& rt) : rt_(rt) {}
  // Names start at page100.png; the menu shows none of these images, so warming up on it doesn't
  // draw them.
  void create() override { buildHeavyPage(rt_, view(), 12, 100); }

 private:
  platform::Runtime& rt_;
};

class MenuScene : public platform::Scene {
 public:
  explicit MenuScene(platform::Runtime& rt) : rt_(rt) {}
  void create() override {
    auto r = rt_.display().newRect(768, 1024);
    r->setAnchor(0, 0);
    r->setFill({0.9, 0.9, 0.8, 1});
    r->setTouchHandler([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::ended) {
        rt_.scenes().gotoScene("page", platform::Effect::slideLeft, 500);
      }
      return true;
    });
    view().insert(r);
  }

 private:
  platform::Runtime& rt_;
};

}  // namespace

TapFigures tapToTransition(const std::filesystem::path& assets, int w, int h) {
  World world(assets, w, h);
  Target target(w, h);
  auto& rt = world.runtime;
  rt.scenes().registerScene("menu", {{}, [&] { return std::make_unique<MenuScene>(rt); }});
  rt.scenes().registerScene("page", {{}, [&] { return std::make_unique<PageScene>(rt); }});
  rt.scenes().gotoScene("menu", platform::Effect::fade, 0);
  platform::sdl::SdlRenderer r(target.renderer, world.resources, world.metrics, target.options());
  rt.advanceBy(frameMs);
  warm(r, rt.stage());
  TapFigures out;
  const auto tap = Clock::now();
  rt.input().touchBegan(0, {384, 512});
  rt.input().touchEnded(0, {384, 512});
  rt.loop().runDue();
  rt.advanceBy(frameMs);
  r.draw(rt.stage());
  SDL_RenderFlush(target.renderer);
  out.tapToFirstFrame = msSince(tap);
  std::vector<double> frames;
  // 40 frames last about 667 ms, past the 500 ms slide; the first frame, timed above, isn't among
  // them.
  for (int i = 0; i < 40; ++i) {
    const auto s = Clock::now();
    rt.advanceBy(frameMs);
    r.draw(rt.stage());
    SDL_RenderFlush(target.renderer);
    frames.push_back(msSince(s));
    if (out.tapToImages < 0 && r.standIns() == 0) out.tapToImages = msSince(tap);
    paceFrom(s);
  }
  out.transition = statsOf(frames);
  return out;
}

}  // namespace bench
