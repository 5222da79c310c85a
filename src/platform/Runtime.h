#pragma once

#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Resources.h"
#include "platform/display/ScreenMetrics.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdService.h"
#include "platform/services/Alerts.h"
#include "platform/services/Console.h"
#include "platform/services/JsonStore.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameListener.h"
#include "platform/time/Loop.h"
#include "platform/time/Tweens.h"

namespace platform {

// The services a runtime is built with; the backend (SDL window, headless, or a test) makes
// them. References must outlive the runtime.
struct Services {
  Resources& resources;
  Console& console;
  JsonStore& store;
  Settings& settings;
  UrlOpener& urls;
  AdService& ads;
  RewardedVideoService& rewarded;
};

// Everything the app is given: the clock and loop, display, input, scenes, tweens and the
// services. One per run; passed explicitly, never reached through a global.
//
// The stage: a root group holding, in draw order, the scenes layer (scene views, moved and
// faded by transitions) and the overlay layer (banner, interstitial, video, alert), over which
// nothing of the app is drawn.
class Runtime {
 public:
  Runtime(ScreenMetrics metrics, Services services);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Clock& clock() { return clock_; }
  Loop& loop() { return loop_; }
  Tweens& tweens() { return tweens_; }
  Display& display() { return display_; }
  TouchDispatcher& input() { return input_; }
  SceneManager& scenes() { return *scenes_; }
  Alerts& alerts() { return *alerts_; }
  const ScreenMetrics& screen() const { return metrics_; }

  Resources& resources() { return services_.resources; }
  Console& console() { return services_.console; }
  JsonStore& store() { return services_.store; }
  Settings& settings() { return services_.settings; }
  UrlOpener& urls() { return services_.urls; }
  AdService& ads() { return services_.ads; }
  RewardedVideoService& rewarded() { return services_.rewarded; }

  Group& stage() { return *stage_; }
  Group& sceneLayer() { return *sceneLayer_; }
  Group& overlayLayer() { return *overlayLayer_; }

  // Animations register here; the runtime holds them weakly (a destroyed scroll view simply
  // drops out).
  void addFrameListener(std::weak_ptr<FrameListener> l);

  // Moves virtual time forward to t: runs every loop task in due order and a frame at every
  // 1000/60 ms boundary on the way (and at t itself when anything animates). Boundaries at
  // which nothing animates are skipped: such a frame would change nothing.
  void advanceTo(Millis t);
  void advanceBy(Millis ms) { advanceTo(clock_.now() + ms); }
  // One frame now: frame listeners update. The backend draws afterwards if needsRedraw().
  void frame();
  // True when something changed since the last markDrawn() or something animates.
  bool needsRedraw() const;
  void markDrawn();
  bool idle() const;       // nothing animates and no task is due before the next frame
  bool animating() const;  // a transition, tween or scroll motion is running

 private:
  ScreenMetrics metrics_;
  Services services_;
  Clock clock_;
  Loop loop_{clock_};
  Tweens tweens_{loop_};
  Display display_{*this};
  TouchDispatcher input_;
  GroupPtr stage_;
  GroupPtr sceneLayer_;
  GroupPtr overlayLayer_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Alerts> alerts_;
  std::vector<std::weak_ptr<FrameListener>> frameListeners_;
  std::shared_ptr<FrameListener> tweensHandle_;
  Millis nextFrame_ = 0;
  std::uint64_t drawnRevision_ = 0;
};

}  // namespace platform
