#include "app/main/AssetCheck.h"

#include <set>
#include <system_error>

#include "app/SceneCatalogue.h"

namespace app {

std::vector<std::string> catalogueImagePaths() {
  std::vector<std::string> paths;
  std::set<std::string> seen;
  for (const auto& def : sceneCatalogue()) {
    if (!def.imagePaths) continue;
    for (auto& p : def.imagePaths()) {
      if (seen.insert(p).second) paths.push_back(std::move(p));
    }
  }
  return paths;
}

std::vector<std::string> missingImages(const std::filesystem::path& assetDir) {
  std::vector<std::string> missing;
  for (auto& p : catalogueImagePaths()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assetDir / p, ec)) missing.push_back(std::move(p));
  }
  return missing;
}

}  // namespace app
