/*
 * Walks through many scenes and reads how much memory a process peaked at. Both walks register
 * their scenes first, then enter each by name with a fade and advance it 36 frames without pacing,
 * so they go as fast as the machine allows. peakMegabytesOf starts this program again for a named
 * run and parses the number the child prints.
 */
#include "SceneWalks.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "BenchAssets.h"
#include "BenchWorld.h"
#include "app/SceneCatalogue.h"
#include "app/shared/AppContext.h"

namespace bench {
namespace {

class ImagesScene : public platform::Scene {
 public:
  ImagesScene(platform::Runtime& rt, int first, int count)
      : rt_(rt), first_(first), count_(count) {}
  void create() override {
    platform::ScrollView::Options o;
    o.top = 100;
    o.height = 824;
    auto view = rt_.display().newScrollView(o);
    this->view().insert(view);
    for (int i = 0; i < count_; ++i) {
      auto img = rt_.display().newImageRect(pageName(first_ + i), 765, 6900);
      img->setAnchor(0, 0);
      img->setPosition(1.5, 6900.0 * i);
      view->insert(img);
    }
  }

 private:
  platform::Runtime& rt_;
  int first_;
  int count_;
};

std::string sceneName(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "s%d", i);
  return buf;
}

}  // namespace

void manyScenes(const std::filesystem::path& assets, bool draw, int w, int h) {
  World world(assets, w, h);
  auto& rt = world.runtime;
  int image = 0;
  for (int s = 0; s < 191; ++s) {
    // 21 scenes of 3 and 170 of 2 make 63 + 340 = 403 images.
    const int count = s < 21 ? 3 : 2;
    // The factory copies image, since the variable moves on with each pass: scene 0 keeps 0, scene
    // 1 keeps 3, scene 21 keeps 63.
    rt.scenes().registerScene(
        sceneName(s),
        {{}, [&rt, image, count] { return std::make_unique<ImagesScene>(rt, image, count); }});
    image += count;
  }
  // Declared before the renderer, so destroyed after it: the renderer is built on the target's SDL
  // renderer and surface.
  std::unique_ptr<Target> target;
  std::unique_ptr<platform::sdl::SdlRenderer> r;
  if (draw) {
    target = std::make_unique<Target>(w, h);
    r = std::make_unique<platform::sdl::SdlRenderer>(target->renderer, world.resources,
                                                     world.metrics, target->options(false));
  }
  for (int s = 0; s < 191; ++s) {
    rt.scenes().gotoScene(sceneName(s), platform::Effect::fade, 500);
    // 36 frames of 1/60 s are 600 ms, enough to cover the 500 ms fade before the next scene is
    // entered.
    for (int f = 0; f < 36; ++f) {
      rt.advanceBy(frameMs);
      if (r) r->draw(rt.stage());
    }
  }
}

void appScenes(const std::filesystem::path& assets, int w, int h, bool windowed) {
  World world(assets, w, h);
  app::ProfileStore profiles(world.store, world.console);
  app::AppContext ctx{world.runtime,        profiles,           app::UserProfile{},
                      app::StartupValues{}, app::AppSettings{}, {}};
  app::registerScenes(ctx);
  Target target(w, h, windowed);
  platform::sdl::SdlRenderer r(target.renderer, world.resources, world.metrics,
                               target.options(false));
  for (const auto& def : app::sceneCatalogue()) {
    world.runtime.scenes().gotoScene(def.name, platform::Effect::fade, 500);
    for (int f = 0; f < 36; ++f) {
      world.runtime.advanceBy(frameMs);
      r.draw(world.runtime.stage());
      const SDL_Rect drawn = r.damage();
      target.present(&drawn);
    }
  }
}

double ownPeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The label is six characters long and the figure is in kB; stod skips the blanks and stops at
    // the unit, so 204800 kB gives 200.
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return -1;
}

double peakMegabytesOf(const std::filesystem::path& assets, const std::string& run, int w, int h) {
  const std::string cmd = "/proc/" + std::to_string(getpid()) + "/exe '" + assets.string() + "' " +
                          run + " " + std::to_string(w) + " " + std::to_string(h);
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  double mb = -1;
  // A child that prints no number gives -1, like one that couldn't be started.
  if (std::fscanf(p, "%lf", &mb) != 1) mb = -1;
  pclose(p);
  return mb;
}

}  // namespace bench
