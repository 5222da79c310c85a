/*
 * Joins the section's menus and pages into one value, menus first.
 */
#include "app/samplePaper/SamplePaperSection.h"

#include "app/samplePaper/SamplePaperMenus.h"
#include "app/samplePaper/SamplePaperPages.h"

namespace app {

SceneTables samplePaperSection() {
  return SceneTables{samplePaperMenus(), samplePaperPages()};
}

}  // namespace app
