#include "app/config/DefaultPaths.h"

#include <system_error>

#include "platform/services/JsonStore.h"

namespace fs = std::filesystem;

namespace app {

namespace {

bool present(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::exists(p, ec);
}

}  // namespace

fs::path installedShareDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  return exe.parent_path().parent_path() / "share" / appFolderName;
}

// An installed app finds its files beside its prefix; a binary run from the build tree has no
// such folder and takes the build tree's pack and the source tree's settings.
fs::path defaultAssetDir(const BuildTrees& trees) {
  const fs::path installed = installedShareDir() / "assets";
  if (present(installed)) return installed;
  return trees.buildDir / "assets";
}

fs::path defaultSettingsFile(const BuildTrees& trees) {
  const fs::path installed = installedShareDir() / "settings.json";
  if (present(installed)) return installed;
  return trees.sourceDir / "config" / "settings.json";
}

fs::path defaultDataDir() {
  return platform::JsonStore::defaultDirectory(appFolderName);
}

}  // namespace app
