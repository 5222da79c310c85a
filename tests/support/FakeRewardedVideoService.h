/*
 * Takes the place of a rewarded video service in tests: it keeps the arguments of init, counts
 * load and show, and plays nothing. The test acts as the service through the emit methods, which
 * need an earlier init with a listener and throw without one.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/AdService.h"

namespace testing_support {

// Records every call; events arrive only when a test emits them (directly, on its stack).
class FakeRewardedVideoService : public platform::RewardedVideoService {
 public:
  struct Init {
    std::string key;
    bool verbose = false;
    friend bool operator==(const Init&, const Init&) = default;
  };

  void init(const std::string& key, bool verbose, Listener listener) override {
    inits_.push_back({key, verbose});
    // A repeated init adds a record but replaces the listener, so later events reach only the
    // newest.
    listener_ = std::move(listener);
  }
  void load() override { ++loads_; }
  void show() override { ++shows_; }

  const std::vector<Init>& inits() const { return inits_; }
  int loadCount() const { return loads_; }
  int showCount() const { return shows_; }
  // Judged by the listener: after an init with an empty one this stays false, though inits() has
  // grown.
  bool initialised() const { return static_cast<bool>(listener_); }

  void emit(const platform::RewardedEvent& event) const {
    if (!listener_) throw std::logic_error("FakeRewardedVideoService: emit before init");
    listener_(event);
  }
  void emit(platform::RewardedEvent::Kind kind) const {
    platform::RewardedEvent e;
    e.kind = kind;
    e.adType = "REWARDED";
    emit(e);
  }
  void emitReward(double amount, const std::string& currency) const {
    platform::RewardedEvent e;
    e.kind = platform::RewardedEvent::Kind::rewardValidated;
    e.adType = "REWARDED";
    e.amount = amount;
    e.currency = currency;
    emit(e);
  }

 private:
  std::vector<Init> inits_;
  int loads_ = 0;
  int shows_ = 0;
  Listener listener_;
};

}  // namespace testing_support
