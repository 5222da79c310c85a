/*
 * Shows the start-up banner in steps driven by ad events: start opens a client, whose listener
 * passes events to adListener, and there a started session leads to a load and a finished load to
 * a show.
 */
#include "app/main/StartupBanner.h"

#include "app/shared/AdFailureLines.h"

namespace app {

void adListener(const platform::AdEvent& event, platform::AdClient& client,
                const std::string& placementIDBanner, platform::Console& console) {
  using Phase = platform::AdEvent::Phase;
  switch (event.phase) {
    case Phase::sessionStarted:
      client.load(platform::AdKind::banner, placementIDBanner);
      break;
    case Phase::loaded:
      client.show(placementIDBanner, platform::AdAlign::bottom);
      break;
    case Phase::failed:
      printAdFailure(console, event);
      break;
    default:
      break;
  }
}

std::shared_ptr<StartupBanner> StartupBanner::start(platform::AdService& ads,
                                                    platform::Console& console,
                                                    const std::string& appIDStartup,
                                                    std::string placementIDBanner) {
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<StartupBanner> banner(new StartupBanner(console, std::move(placementIDBanner)));
  // Weak: the client holds the listener, so a strong reference would keep both alive forever.
  std::weak_ptr<StartupBanner> weak = banner;
  banner->client_ = ads.init(appIDStartup, [weak](const platform::AdEvent& event) {
    auto self = weak.lock();
    // client_ is set only once init has returned, so an event delivered during init, or after the
    // banner is gone, is dropped here.
    if (!self || !self->client_) return;
    adListener(event, *self->client_, self->placement_, self->console_);
  });
  return banner;
}

}  // namespace app
