#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/SceneCatalogue.h"
#include "app/shared/MenuScreen.h"
#include "app/shared/MenuTable.h"
#include "app/shared/PageScreen.h"
#include "app/shared/PageTable.h"
#include "support/AppHarness.h"

// Test scenes for the generic screens: registered beside the app's own, under "test/" names.
namespace test_scenes {

// A harness that has not run start-up: no scene open, `user` as stored (or new, unsaved).
inline testing_support::AppHarnessOptions noStart(
    int pixelWidth = 768, int pixelHeight = 1024,
    std::optional<std::string> userJson = std::nullopt) {
  testing_support::AppHarnessOptions o;
  o.pixelWidth = pixelWidth;
  o.pixelHeight = pixelHeight;
  o.userJson = std::move(userJson);
  o.start = false;
  return o;
}

inline void add(testing_support::AppHarness& h, app::SceneDef def) {
  auto shared = std::make_shared<app::SceneDef>(std::move(def));
  app::AppContext& ctx = h.ctx();
  platform::SceneManager::Registration r;
  if (shared->firstLoad) r.firstLoad = [&ctx, shared] { shared->firstLoad(ctx); };
  r.factory = [&ctx, shared] { return shared->make(ctx); };
  h.runtime().scenes().registerScene(shared->name, std::move(r));
}

// An empty page for entries to open.
inline void addTarget(testing_support::AppHarness& h, const std::string& name,
                      const std::string& backTarget) {
  app::PageScene page;
  page.sceneName = name;
  page.backTarget = backTarget;
  add(h, app::pageSceneDef(page));
}

template <class Screen>
Screen& built(testing_support::AppHarness& h, const std::string& name) {
  auto* scene = h.runtime().scenes().find(name);
  if (!scene) throw std::runtime_error(name + " is not built");
  return dynamic_cast<Screen&>(*scene);
}

// Stage point of an entry's middle (the list resting where it is).
inline platform::Vec2 middleOf(const app::MenuScreen::Entry& e) {
  const platform::Rect r = e.button->stageBounds();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Where `o` stands among its parent's children, back to front.
inline std::ptrdiff_t orderOf(const platform::DisplayObjectPtr& o) {
  const auto& siblings = o->parent()->children();
  return std::find(siblings.begin(), siblings.end(), o) - siblings.begin();
}

// Console lines written since `from`.
inline std::vector<std::string> linesSince(const testing_support::AppHarness& h, std::size_t from) {
  const auto& all = h.console();
  return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

}  // namespace test_scenes
