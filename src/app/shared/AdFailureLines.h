#pragma once

#include "platform/services/AdService.h"
#include "platform/services/Console.h"

namespace app {

// Every failure of the banner and interstitial service is reported the same way: the event's
// ad type, its error flag and its response, one console line each.
inline void printAdFailure(platform::Console& console, const platform::AdEvent& event) {
  console.print(event.type);
  console.print(event.isError ? "true" : "false");
  console.print(event.response);
}

}  // namespace app
