#pragma once

#include "app/shared/SceneDef.h"

namespace app {

// `contactUs/contactUs`: asks for a rating and feedback; three link words open outside pages,
// and only while the screen stands still on the screen.
SceneDef contactSceneDef();

}  // namespace app
