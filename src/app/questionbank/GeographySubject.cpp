/*
 * Gathers the Geography menu, the map page and the four chapters into one set of scene tables. The
 * map is added as a single page because it has no chapter menu between.
 */
#include "app/questionbank/GeographySubject.h"

#include "app/questionbank/GeographyMenu.h"
#include "app/questionbank/agriculture/AgricultureChapter.h"
#include "app/questionbank/forests/ForestsChapter.h"
#include "app/questionbank/map/MapPage.h"
#include "app/questionbank/resources/ResourcesChapter.h"
#include "app/questionbank/water/WaterChapter.h"

namespace app {

SceneTables geographySubject() {
  SceneTables geography;
  geography.add(geographyMenu()).add(mapPage());
  geography.add(resourcesChapter()).add(forestsChapter()).add(waterChapter());
  geography.add(agricultureChapter());
  return geography;
}

}  // namespace app
