#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/AdService.h"

namespace testing_support {

// Records every call and emits events only when a test asks (emit calls the listener directly,
// so the test decides when an event arrives).
class FakeAdService : public platform::AdService {
 public:
  struct Audience {
    int minAge = 0;
    int maxAge = 0;
    std::vector<std::string> interests;
    friend bool operator==(const Audience&, const Audience&) = default;
  };
  struct Load {
    platform::AdKind kind;
    std::string placement;
    friend bool operator==(const Load&, const Load&) = default;
  };
  struct Show {
    std::string placement;
    std::optional<platform::AdAlign> align;
    friend bool operator==(const Show&, const Show&) = default;
  };

  class Client : public platform::AdClient {
   public:
    Client(std::string id, Listener onEvent) : appId(std::move(id)), listener(std::move(onEvent)) {}
    void setAudience(int minAge, int maxAge, std::vector<std::string> interests) override {
      audiences.push_back({minAge, maxAge, std::move(interests)});
    }
    void load(platform::AdKind kind, const std::string& placement) override {
      loads.push_back({kind, placement});
    }
    void show(const std::string& placement, std::optional<platform::AdAlign> align) override {
      shows.push_back({placement, align});
    }

    std::string appId;
    Listener listener;
    std::vector<Audience> audiences;
    std::vector<Load> loads;
    std::vector<Show> shows;
  };

  std::shared_ptr<platform::AdClient> init(const std::string& appId, Listener listener) override {
    if (onInit) onInit(appId);
    auto client = std::make_shared<Client>(appId, std::move(listener));
    clients_.push_back(client);
    return client;
  }

  std::optional<platform::Rect> bannerBounds() const override { return banner_; }

  // Where bannerBounds() says a banner lies, from now on; the watchers hear of it at once. The
  // fake draws nothing there.
  void setBanner(std::optional<platform::Rect> banner) {
    banner_ = banner;
    bannerChanged();
  }

  // Called at each init, before the client exists: lets a test see what stood at that moment.
  std::function<void(const std::string& appId)> onInit;

  // Every client in the order of the init calls that made them.
  const std::vector<std::shared_ptr<Client>>& clients() const { return clients_; }
  Client& client(std::size_t index) const { return *clients_.at(index); }
  std::vector<std::string> initAppIds() const {
    std::vector<std::string> ids;
    for (const auto& c : clients_) ids.push_back(c->appId);
    return ids;
  }

  void emit(std::size_t clientIndex, const platform::AdEvent& event) const {
    const auto& listener = clients_.at(clientIndex)->listener;
    if (!listener) throw std::logic_error("FakeAdService: client has no listener");
    listener(event);
  }

  static platform::AdEvent event(platform::AdEvent::Phase phase, std::string type = {},
                                 bool isError = false, std::string response = {}) {
    return platform::AdEvent{phase, std::move(type), isError, std::move(response)};
  }

 private:
  std::vector<std::shared_ptr<Client>> clients_;
  std::optional<platform::Rect> banner_;
};

}  // namespace testing_support
