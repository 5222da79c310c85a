#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdService.h"
#include "platform/services/UrlOpener.h"

namespace platform {

// Services that accept every call and do nothing, for runtimes that need no outside world:
// the benchmark and tests of the platform itself.
class NullUrlOpener : public UrlOpener {
 public:
  void open(const std::string&) override {}
};

class NullAdService : public AdService {
 public:
  std::shared_ptr<AdClient> init(const std::string&, Listener) override { return nullptr; }
  std::optional<Rect> bannerBounds() const override { return std::nullopt; }
};

class NullRewardedVideoService : public RewardedVideoService {
 public:
  void init(const std::string&, bool, Listener) override {}
  void load() override {}
  void show() override {}
};

}  // namespace platform
