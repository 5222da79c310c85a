#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shared/SceneDef.h"
#include "platform/scene/SceneManager.h"

namespace app {

// A move a tour control makes: the scene it opens and how.
struct TourMove {
  std::string scene;
  platform::Effect effect = platform::Effect::slideFromRight;
};

// One screen of the welcome tour, as data.
struct WelcomeScreen {
  std::string sceneName;
  std::string image;         // centred on the canvas, as high as the real screen
  bool fullWidth = false;    // also as wide as the real screen; otherwise the file's width
  bool startButton = false;  // the start button instead of the two arrows
  double arrowRise = 0;      // the arrows' centres lie this fraction of H below the canvas centre
  TourMove nextTarget;
  std::optional<TourMove> backTarget;
  bool backEnabled = false;
};

// The four screens in tour order.
std::vector<WelcomeScreen> welcomeScreens();

std::vector<SceneDef> welcomeSceneDefs();

}  // namespace app
