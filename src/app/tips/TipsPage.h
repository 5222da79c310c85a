#pragma once

#include "app/shared/PageTable.h"

namespace app {

// `tips/tips`: the study tips, one tall image that does not bounce.
PageScene tipsPage();

}  // namespace app
