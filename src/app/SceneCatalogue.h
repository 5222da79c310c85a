#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "app/shared/AppContext.h"
#include "app/shared/SceneDef.h"

namespace app {

// Every scene of the app, in a fixed order.
std::vector<SceneDef> sceneCatalogue();
// Registers every scene with the runtime's scene manager.
void registerScenes(AppContext& ctx);
// {"scenes": {NAME: {...}}} for every scene, each with its "imagePaths".
nlohmann::ordered_json catalogueJson();

}  // namespace app
