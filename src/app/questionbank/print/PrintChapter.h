#pragma once

#include "app/questionbank/Chapter.h"

namespace app {

// `questionbank/print/print`, "Print Culture and the Modern World", and its three pages.
Chapter printChapter();

}  // namespace app
