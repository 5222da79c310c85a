#pragma once

#include "app/questionbank/Chapter.h"

namespace app {

// `questionbank/theMaking/theMaking`, "The Making of a Global World", and its 22 pages.
Chapter theMakingChapter();

}  // namespace app
