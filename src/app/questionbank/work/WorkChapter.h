#pragma once

#include "app/questionbank/Chapter.h"

namespace app {

// `questionbank/work/work`, "Work, Life and Leisure", and its three pages.
Chapter workChapter();

}  // namespace app
