/*
 * Keeps the banner watchers and, on each change, drops the expired ones and calls the rest.
 */
#include "platform/services/AdService.h"

#include <utility>

namespace platform {

void AdService::watchBanner(std::weak_ptr<BannerWatcher> watcher) {
  bannerWatchers_.push_back(std::move(watcher));
}

void AdService::bannerChanged() {
  std::erase_if(bannerWatchers_, [](const auto& w) { return w.expired(); });
  // Copied: a watcher may start watching another.
  const auto watchers = bannerWatchers_;
  for (const auto& weak : watchers) {
    // The locked pointer keeps the watcher alive during its call.
    if (auto w = weak.lock()) w->bannerChanged();
  }
}

}  // namespace platform
