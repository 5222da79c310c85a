#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Every image path the scenes use, once each, in catalogue order.
std::vector<std::string> catalogueImagePaths();
// The image paths of the catalogue that `assetDir` lacks, in catalogue order.
std::vector<std::string> missingImages(const std::filesystem::path& assetDir);

}  // namespace app
