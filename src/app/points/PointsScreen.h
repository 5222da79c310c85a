#pragma once

#include "app/shared/SceneDef.h"

namespace app {

// `points`: the student's points in large type and the two buttons that load and show a
// rewarded video.
SceneDef pointsSceneDef();

}  // namespace app
