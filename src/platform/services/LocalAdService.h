#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Group.h"
#include "platform/services/AdService.h"
#include "platform/services/SimulatedOverlay.h"

namespace platform {

class Runtime;

// The banner-and-interstitial service as a local simulation, for the desktop and headless
// runs. Every answer comes on the runtime's loop after a short delay (setting
// "adSimulation.delayMs", default 300, at most maxSimulatedMs):
// - init: `initialised`, then `sessionStarted`;
// - load: `loaded` with the type "banner" or "interstitial";
// - show of a loaded banner: a 640 x 100 test banner at the bottom of the real screen (at its
//   top when aligned so; one at a time, a later show replaces it); of a loaded interstitial: a
//   full-screen overlay with a "Close" control, which takes every touch until closed (each load
//   serves one show);
// - show of a placement with nothing loaded: `failed` with isError and the response
//   "not loaded".
// The service keeps every client it made, so a caller may drop the handle init returned.
//
// The runtime is made with the services, so the simulation gets it afterwards: call bind()
// once, right after the Runtime exists and before any init. Calls before bind() are dropped
// with one stderr line.
class LocalAdService : public AdService {
 public:
  static constexpr double defaultDelayMs = 300;
  static constexpr double bannerWidth = 640;
  static constexpr double bannerHeight = 100;

  void bind(Runtime& runtime);

  std::shared_ptr<AdClient> init(const std::string& appId, Listener listener) override;
  std::optional<Rect> bannerBounds() const override;

  // What is on screen, for tests and the driver.
  const std::shared_ptr<Group>& banner() const { return banner_; }
  int interstitialsShowing() const;

 private:
  class Client;
  friend class Client;

  void emitLater(const std::shared_ptr<Client>& client, AdEvent event, double delay);
  void showBanner(bool atTop);
  void showInterstitial();

  Runtime* runtime_ = nullptr;
  double delayMs_ = defaultDelayMs;
  std::vector<std::shared_ptr<Client>> clients_;
  std::shared_ptr<Group> banner_;
  std::vector<std::shared_ptr<SimulatedOverlay>> interstitials_;
};

}  // namespace platform
