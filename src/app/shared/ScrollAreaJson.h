#pragma once

#include <nlohmann/json.hpp>

#include "app/shared/ScrollArea.h"

namespace app {

// A scroll area as the catalogue prints it; an unset friction is null.
inline nlohmann::ordered_json scrollAreaJson(const ScrollArea& area) {
  return {{"left", area.left},
          {"topPadding", area.topPadding},
          {"bottomPadding", area.bottomPadding},
          {"friction", area.friction ? nlohmann::ordered_json(*area.friction)
                                     : nlohmann::ordered_json(nullptr)},
          {"bounce", area.bounce}};
}

}  // namespace app
