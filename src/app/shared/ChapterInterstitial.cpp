#include "app/shared/ChapterInterstitial.h"

#include <memory>
#include <string>
#include <vector>

#include "app/shared/AdFailureLines.h"

namespace app {

namespace {

// The listener needs the client that its initialisation returned, and the client holds the
// listener: the listener therefore refers to its client weakly, and the clients are kept here
// for the rest of the run (a listener is never withdrawn).
std::vector<std::shared_ptr<platform::AdClient>>& liveClients() {
  static std::vector<std::shared_ptr<platform::AdClient>> clients;
  return clients;
}

}  // namespace

void runChapterInterstitial(AppContext& ctx) {
  using Phase = platform::AdEvent::Phase;
  auto holder = std::make_shared<std::weak_ptr<platform::AdClient>>();
  const std::string placement = ctx.settings.placementIDChapter;
  auto listener = [holder, placement, &ctx](const platform::AdEvent& event) {
    auto client = holder->lock();
    switch (event.phase) {
      case Phase::initialised:
        if (!client) return;
        client->setAudience(
            13, 18,
            {"programming", "computers", "studying", "cars", "watching tv", "football", "cricket"});
        client->load(platform::AdKind::interstitial, placement);
        break;
      case Phase::loaded:
        ctx.print(event.type);
        if (client) client->show(placement);
        break;
      case Phase::failed:
        printAdFailure(ctx.runtime.console(), event);
        break;
      default:
        break;
    }
  };
  auto client = ctx.runtime.ads().init(ctx.settings.appIDChapter, std::move(listener));
  *holder = client;
  if (client) liveClients().push_back(std::move(client));
}

}  // namespace app
