#include "app/shared/ChapterInterstitial.h"

#include <memory>
#include <string>
#include <vector>

#include "app/shared/AdFailureLines.h"

namespace app {

void runChapterInterstitial(AppContext& ctx) {
  using Phase = platform::AdEvent::Phase;
  // The listener needs the client its initialisation returns, and the client holds the
  // listener: the listener refers to its client weakly, and the context keeps the client.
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
  if (client) ctx.adClients.push_back(std::move(client));
}

}  // namespace app
