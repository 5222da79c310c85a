#pragma once

#include <vector>

#include "app/shared/PageTable.h"

namespace app {

// The three question papers and their three solutions, each a column of page images.
std::vector<PageScene> samplePaperPages();

}  // namespace app
