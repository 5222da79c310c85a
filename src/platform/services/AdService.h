#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry/Geometry.h"

namespace platform {

// The banner-and-interstitial advertising service. Each initialisation makes a client with its
// own listener; the calls made through a client report to that client's listener. Several
// clients may live at once (the service is initialised again by later callers).
struct AdEvent {
  enum class Phase { initialised, sessionStarted, loaded, failed, other };
  Phase phase = Phase::other;
  std::string type;  // the ad's type: "banner", "interstitial", ...
  bool isError = false;
  std::string response;  // the service's response text, with a failure
};

enum class AdKind { banner, interstitial };
enum class AdAlign { top, bottom };

class AdClient {
 public:
  virtual ~AdClient() = default;
  virtual void setAudience(int minAge, int maxAge, std::vector<std::string> interests) = 0;
  virtual void load(AdKind kind, const std::string& placement) = 0;
  virtual void show(const std::string& placement, std::optional<AdAlign> align = std::nullopt) = 0;
};

// Told each time bannerBounds() changes: a banner comes, goes or moves. What the app keeps
// clear of a banner may be on show already when one arrives.
class BannerWatcher {
 public:
  virtual ~BannerWatcher() = default;
  virtual void bannerChanged() = 0;
};

class AdService {
 public:
  using Listener = std::function<void(const AdEvent&)>;
  virtual ~AdService() = default;
  // Events reach the listener on the loop, one at a time, after this call has returned.
  virtual std::shared_ptr<AdClient> init(const std::string& appId, Listener listener) = 0;
  // Where the banner on show lies, in canvas units; nullopt while none is shown. A banner
  // lies over everything the app draws; the app keeps what must be read clear of it.
  virtual std::optional<Rect> bannerBounds() const = 0;

  // Held weakly: a watcher that has gone drops out.
  void watchBanner(std::weak_ptr<BannerWatcher> watcher);

 protected:
  // Implementations call this right after bannerBounds() has changed, from the loop.
  void bannerChanged();

 private:
  std::vector<std::weak_ptr<BannerWatcher>> bannerWatchers_;
};

// Rewarded videos with server-side validation of the reward.
struct RewardedEvent {
  enum class Kind {
    initialised,
    loaded,
    displayed,
    playbackBegan,
    hidden,
    playbackEnded,
    clicked,
    failedToLoad,
    declinedToView,
    rewardValidated,
    validationQuotaExceeded,
    validationFailed,
    validationRejected,
  };
  Kind kind = Kind::initialised;
  std::string adType;    // only goes into console lines
  double amount = 0;     // with rewardValidated
  std::string currency;  // with rewardValidated
};

class RewardedVideoService {
 public:
  using Listener = std::function<void(const RewardedEvent&)>;
  virtual ~RewardedVideoService() = default;
  // The key is a secret: implementations never print it, verbose or not.
  virtual void init(const std::string& key, bool verbose, Listener listener) = 0;
  virtual void load() = 0;
  virtual void show() = 0;
};

}  // namespace platform
