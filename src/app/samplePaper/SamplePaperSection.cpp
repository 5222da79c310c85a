#include "app/samplePaper/SamplePaperSection.h"

namespace app {

SceneTables samplePaperSection() {
  return {};  // to come
}

}  // namespace app
