#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/shared/AppContext.h"
#include "platform/scene/Scene.h"

namespace app {

// One scene of the app as the scene manager and the catalogue see it.
struct SceneDef {
  std::string name;
  std::string kind;  // "menu", "page", "splash", "welcome", "contact", "points"
  // The module's one-time step at its first load (ProfileReload, ChapterInterstitial), or empty.
  std::function<void(AppContext&)> firstLoad;
  std::function<std::unique_ptr<platform::Scene>(AppContext&)> make;
  // The scene's data for --catalogue (without the name; "kind" included).
  std::function<nlohmann::ordered_json()> describe;
  // Every image path the scene uses, for --check-assets and the content pack.
  std::function<std::vector<std::string>()> imagePaths;
};

}  // namespace app
