#include "app/questionbank/map/MapPage.h"

#include "app/shared/PageFolder.h"

namespace app {

PageScene mapPage() {
  const PageFolder pages{"questionbank/map/", "questionbank/geography", {}};
  // The one page that runs the chapter interstitial.
  const PageDiffers map{.xScale = 1.8, .bounce = false, .chapterInterstitial = true};
  // clang-format off
  //                scene                   opened by images                     topPadding bottomPadding friction
  return pages.page("questionbank/map/map", "Maps",   {{"map.png", -10, 1350}}, 200,       -1050,        1,       map);
  // clang-format on
}

}  // namespace app
