#pragma once

#include <memory>
#include <string>

#include "platform/services/AdService.h"
#include "platform/services/Console.h"

namespace app {

// The banner's reactions to the advertising service: a started session asks for a banner, a
// load of any kind shows it at the bottom, a failure writes the event's type, error flag and
// response as three console lines.
void adListener(const platform::AdEvent& event, platform::AdClient& client,
                const std::string& placementIDBanner, platform::Console& console);

// The start-up banner: one client of the advertising service, kept for the whole run.
class StartupBanner {
 public:
  static std::shared_ptr<StartupBanner> start(platform::AdService& ads, platform::Console& console,
                                              const std::string& appIDStartup,
                                              std::string placementIDBanner);

  platform::AdClient* client() const { return client_.get(); }

 private:
  StartupBanner(platform::Console& console, std::string placement)
      : console_(console), placement_(std::move(placement)) {}

  platform::Console& console_;
  std::string placement_;
  std::shared_ptr<platform::AdClient> client_;
};

}  // namespace app
