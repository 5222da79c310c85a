#pragma once

#include <filesystem>

namespace app {

inline constexpr const char* appFolderName = "orvanta-question-bank";

// Where the app finds its files when no option names them. A build-tree binary uses the
// trees it was built from; an installed one uses <prefix>/share/orvanta-question-bank beside
// its bin directory.
struct BuildTrees {
  std::filesystem::path sourceDir;
  std::filesystem::path buildDir;
};

// <prefix>/share/orvanta-question-bank for the running executable (empty when unknown).
std::filesystem::path installedShareDir();
// The build tree's "assets" when it exists, else the installed share dir's "assets".
std::filesystem::path defaultAssetDir(const BuildTrees& trees);
// The source tree's "config/settings.json" when it exists, else the installed one.
std::filesystem::path defaultSettingsFile(const BuildTrees& trees);
// The user's data directory for the app (see platform::JsonStore::defaultDirectory).
std::filesystem::path defaultDataDir();

}  // namespace app
