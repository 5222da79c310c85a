#pragma once

#include "app/shared/SceneDef.h"

namespace app {

// `aa`: the first scene of every run. It fades its picture in and moves on once, when its time
// runs out or a touch ends: the first run goes to the welcome tour, every later one to `menu`.
SceneDef splashSceneDef();

}  // namespace app
