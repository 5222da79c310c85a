#include "app/SceneCatalogue.h"

#include "app/Content.h"
#include "app/aa/Splash.h"
#include "app/contactUs/ContactScreen.h"
#include "app/points/PointsScreen.h"
#include "app/shared/MenuScreen.h"
#include "app/shared/PageScreen.h"
#include "app/welcomeScreen/WelcomeTour.h"

namespace app {

std::vector<SceneDef> sceneCatalogue() {
  std::vector<SceneDef> defs;
  defs.push_back(splashSceneDef());
  for (auto& d : welcomeSceneDefs()) defs.push_back(std::move(d));
  for (const auto& menu : menuTables()) defs.push_back(menuSceneDef(menu));
  for (const auto& page : pageTables()) defs.push_back(pageSceneDef(page));
  defs.push_back(pointsSceneDef());
  defs.push_back(contactSceneDef());
  return defs;
}

void registerScenes(AppContext& ctx) {
  for (auto& def : sceneCatalogue()) {
    platform::SceneManager::Registration r;
    if (def.firstLoad) {
      r.firstLoad = [&ctx, step = std::move(def.firstLoad)] { step(ctx); };
    }
    r.factory = [&ctx, make = std::move(def.make)] { return make(ctx); };
    ctx.runtime.scenes().registerScene(def.name, std::move(r));
  }
}

nlohmann::ordered_json catalogueJson() {
  nlohmann::ordered_json scenes = nlohmann::ordered_json::object();
  for (const auto& def : sceneCatalogue()) {
    scenes[def.name] = def.describe();
    // Beside the scene's own data, the fixed images it reads too (the frame's, the buttons',
    // the lock's), so that the catalogue names every file a content directory must hold.
    scenes[def.name]["imagePaths"] = def.imagePaths();
  }
  return nlohmann::ordered_json{{"scenes", std::move(scenes)}};
}

}  // namespace app
