#pragma once

#include "app/questionbank/Chapter.h"

namespace app {

// `questionbank/age/age`, "The Age of Industrialisation", and its three pages.
Chapter ageChapter();

}  // namespace app
