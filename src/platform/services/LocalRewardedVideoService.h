#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/services/AdService.h"
#include "platform/services/SimulatedOverlay.h"
#include "platform/time/Loop.h"

namespace platform {

class Runtime;

// Rewarded videos as a local simulation, for the desktop and headless runs. Events come on the
// runtime's loop, never from inside a call:
// - init: `initialised` after the delay ("adSimulation.delayMs", default 300);
// - load: `loaded` after the delay;
// - show with a video loaded: `displayed`, `playbackBegan` and a full-screen overlay counting
//   down ("Video ends in N s") for "rewardedVideo.durationMs" (default 5000); at the end
//   `playbackEnded`, `rewardValidated` with "rewardedVideo.rewardAmount" (25) of
//   "rewardedVideo.rewardCurrency" ("Points"), and `hidden` as the overlay goes. Its "Close"
//   control ends it early: `declinedToView`, then `hidden`. Each load serves one show;
// - show with nothing loaded: `failedToLoad`.
// Both times are at most maxSimulatedMs; a larger one is reported and the default used.
// Verbose logging writes one line per call and per event, never the key.
//
// The runtime is made with the services, so the simulation gets it afterwards: call bind()
// once, right after the Runtime exists and before init. Calls before bind() are dropped with
// one stderr line.
class LocalRewardedVideoService : public RewardedVideoService {
 public:
  static constexpr double defaultDelayMs = 300;
  static constexpr double defaultDurationMs = 5000;
  static constexpr double defaultRewardAmount = 25;
  static constexpr const char* defaultRewardCurrency = "Points";

  // Verbose lines go to `log` (std::clog unless a test says otherwise).
  LocalRewardedVideoService();
  explicit LocalRewardedVideoService(std::ostream& log) : log_(&log) {}

  void bind(Runtime& runtime);

  void init(const std::string& key, bool verbose, Listener listener) override;
  void load() override;
  void show() override;

  bool playing() const { return overlay_ && overlay_->isOpen(); }

 private:
  void emitLater(RewardedEvent::Kind kind, double delay = 0);
  void emitLater(RewardedEvent event, double delay = 0);
  void log(const std::string& line) const;
  void startPlayback();
  void tick();
  void finishPlayback();
  void decline();
  bool bound(const char* call) const;

  std::ostream* log_;
  Runtime* runtime_ = nullptr;
  double delayMs_ = defaultDelayMs;
  double durationMs_ = defaultDurationMs;
  double rewardAmount_ = defaultRewardAmount;
  std::string rewardCurrency_ = defaultRewardCurrency;
  bool verbose_ = false;
  Listener listener_;
  int videosLoaded_ = 0;
  std::shared_ptr<SimulatedOverlay> overlay_;
  Millis playbackStart_ = 0;
  long ticksShown_ = 0;
  TimerId tickTimer_ = 0;
};

}  // namespace platform
