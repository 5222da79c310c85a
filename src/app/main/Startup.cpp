/*
 * Sets up a fresh AppContext and opens the first scene. startUp fills ctx.startup and ctx.user
 * before it asks for that scene, so the order of its steps counts.
 */
#include "app/main/Startup.h"

#include <string>

#include "platform/display/ScreenMetrics.h"

namespace app {

namespace {

constexpr const char* splashScene = "aa";

}  // namespace

std::shared_ptr<StartupBanner> startUp(AppContext& ctx) {
  using platform::ScreenMetrics;
  platform::Runtime& rt = ctx.runtime;

  rt.display().setStatusBarHidden(true);
  ctx.startup =
      StartupValues{ScreenMetrics::contentWidth, ScreenMetrics::contentHeight, rt.screen().left};
  rt.scenes().setPurgeOnSceneChange(true);

  auto banner = StartupBanner::start(rt.ads(), rt.console(), ctx.settings.appIDStartup,
                                     ctx.settings.placementIDBanner);

  ctx.profiles.attach(rt.loop(), rt.alerts());
  // Where load gives nothing, the new profile is saved at once.
  if (auto stored = ctx.profiles.load()) {
    ctx.user = std::move(*stored);
  } else {
    ctx.user = UserProfile::created();
    ctx.saveUser();
  }

  // The casts matter: to_string of a floating-point 768 would print "768.000000".
  ctx.print(std::to_string(static_cast<int>(ScreenMetrics::contentWidth)) + "\t" +
            std::to_string(static_cast<int>(ScreenMetrics::contentHeight)));

  rt.scenes().gotoScene(splashScene, platform::Effect::fade, 500);
  return banner;
}

}  // namespace app
