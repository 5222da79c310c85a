/*
 * Turns ad calls into timers and posted tasks on the runtime's loop. A client records what was
 * asked for, marks a placement loaded once delayMs_ has passed, and on show either posts the
 * drawing to the service or reports a failure. The drawing state, one banner and a list of
 * interstitial overlays, lives in the service and is shared by its clients. bind() has to come
 * first, since the loop, the screen and the delay are taken from there.
 */
#include "platform/services/LocalAdService.h"

#include <algorithm>
#include <iostream>

#include "platform/Runtime.h"

namespace platform {

namespace {

std::string typeName(AdKind kind) {
  return kind == AdKind::banner ? "banner" : "interstitial";
}

AdEvent event(AdEvent::Phase phase, std::string type = {}, bool isError = false,
              std::string response = {}) {
  return AdEvent{phase, std::move(type), isError, std::move(response)};
}

}  // namespace

class LocalAdService::Client : public AdClient, public std::enable_shared_from_this<Client> {
 public:
  Client(LocalAdService& service, Listener listener)
      : service_(service), listener_(std::move(listener)) {}

  void setAudience(int, int, std::vector<std::string>) override {}

  void load(AdKind kind, const std::string& placement) override {
    if (!service_.runtime_) return;
    requested_[placement] = kind;
    // The timer holds a shared pointer, so the client outlives the wait even if the caller drops
    // its handle.
    auto self = shared_from_this();
    service_.runtime_->loop().after(service_.delayMs_, [self, kind, placement] {
      // Marked here rather than at the call: a show made during the delay still fails as "not
      // loaded".
      self->loaded_[placement] = kind;
      self->deliver(event(AdEvent::Phase::loaded, typeName(kind)));
    });
  }

  void show(const std::string& placement, std::optional<AdAlign> align) override {
    if (!service_.runtime_) return;
    auto it = loaded_.find(placement);
    if (it == loaded_.end()) {
      auto asked = requested_.find(placement);
      // The failure names the kind last asked for under this placement, so a show too soon after
      // loading a banner reports "banner"; a placement never requested reports "unknown".
      std::string type = asked == requested_.end() ? "unknown" : typeName(asked->second);
      service_.emitLater(shared_from_this(),
                         event(AdEvent::Phase::failed, type, true, "not loaded"), 0);
      return;
    }
    // Drawn from the loop: the caller may be inside a touch handler, and an overlay takes
    // the running touches away.
    LocalAdService& service = service_;
    if (it->second == AdKind::banner) {
      bool top = align == AdAlign::top;
      service_.runtime_->loop().post([&service, top] { service.showBanner(top); });
    } else {
      // An interstitial is used up by its show and needs another load, while a banner's entry
      // stays and can be shown again.
      loaded_.erase(it);
      service_.runtime_->loop().post([&service] { service.showInterstitial(); });
    }
  }

  void deliver(const AdEvent& e) const {
    if (listener_) listener_(e);
  }

 private:
  LocalAdService& service_;
  Listener listener_;
  std::map<std::string, AdKind> requested_;
  std::map<std::string, AdKind> loaded_;
};

void LocalAdService::bind(Runtime& runtime) {
  runtime_ = &runtime;
  delayMs_ = simulationTime(runtime.settings(), simulationDelaySetting, defaultDelayMs);
}

std::shared_ptr<AdClient> LocalAdService::init(const std::string& /*appId*/, Listener listener) {
  auto client = std::make_shared<Client>(*this, std::move(listener));
  if (!runtime_) {
    std::cerr << "ads: the local ad service was used before bind(); no events will come"
              << std::endl;
    return client;
  }
  clients_.push_back(client);
  // Both events have the same delay, so their order rests on being scheduled in this order.
  emitLater(client, event(AdEvent::Phase::initialised), delayMs_);
  emitLater(client, event(AdEvent::Phase::sessionStarted), delayMs_);
  return client;
}

void LocalAdService::emitLater(const std::shared_ptr<Client>& client, AdEvent e, double delay) {
  if (!runtime_) return;
  runtime_->loop().after(delay, [client, e = std::move(e)] { client->deliver(e); });
}

void LocalAdService::showBanner(bool atTop) {
  if (banner_) banner_->removeSelf();
  Display& display = runtime_->display();
  banner_ = display.newGroup();
  // The group's origin is the banner's top left corner, which bannerBounds() relies on. With a
  // width of 640 it lies 320 left of the content's centre.
  banner_->setPosition(ScreenMetrics::contentWidth / 2 - bannerWidth / 2,
                       atTop ? runtime_->screen().top : runtime_->screen().bottom() - bannerHeight);
  auto back = display.newRect(bannerWidth, bannerHeight);
  back->setAnchor(0, 0);
  back->setFill(Color{0.15, 0.2, 0.3, 1});
  // At 632 x 92 it is 8 smaller each way, which leaves the darker back visible as a frame.
  auto edge = display.newRect(bannerWidth - 8, bannerHeight - 8);
  edge->setPosition(bannerWidth / 2, bannerHeight / 2);
  edge->setFill(Color{0.93, 0.95, 1, 1});
  auto label = display.newText("Advertisement (test banner)", Font::system(), 34);
  label->setPosition(bannerWidth / 2, bannerHeight / 2);
  label->setColor(Color{0.15, 0.2, 0.3, 1});
  banner_->insert(back);
  banner_->insert(edge);
  banner_->insert(label);
  runtime_->overlayLayer().insert(banner_);
  bannerChanged();
}

std::optional<Rect> LocalAdService::bannerBounds() const {
  if (!banner_) return std::nullopt;
  const Vec2 topLeft = banner_->localToStage({0, 0});
  return Rect{topLeft.x, topLeft.y, bannerWidth, bannerHeight};
}

void LocalAdService::showInterstitial() {
  // Closed overlays stay in the list until the next interstitial drops them, so
  // interstitialsShowing() has to count the open ones instead of taking the size.
  std::erase_if(interstitials_, [](const auto& o) { return !o->isOpen(); });
  auto overlay = SimulatedOverlay::open(*runtime_, "Test interstitial", {});
  overlay->setDetail("Advertisement");
  interstitials_.push_back(overlay);
}

int LocalAdService::interstitialsShowing() const {
  return static_cast<int>(std::count_if(interstitials_.begin(), interstitials_.end(),
                                        [](const auto& o) { return o->isOpen(); }));
}

}  // namespace platform
