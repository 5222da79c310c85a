#pragma once

#include "app/questionbank/Chapter.h"

namespace app {

// `questionbank/novels/novels`, "Novels, Society and History", and its 21 pages.
Chapter novelsChapter();

}  // namespace app
