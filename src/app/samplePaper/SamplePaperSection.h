#pragma once

#include "app/shared/SceneTables.h"

namespace app {

// Sample papers: the section menu `samplePaper/samplePaper`, its two lists and the six papers.
SceneTables samplePaperSection();

}  // namespace app
