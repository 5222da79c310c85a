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

fs::path defaultAssetDir(const BuildTrees& trees) {
  const fs::path built = trees.buildDir / "assets";
  if (present(built)) return built;
  return installedShareDir() / "assets";
}

fs::path defaultSettingsFile(const BuildTrees& trees) {
  const fs::path source = trees.sourceDir / "config" / "settings.json";
  if (present(source)) return source;
  return installedShareDir() / "settings.json";
}

fs::path defaultDataDir() {
  return platform::JsonStore::defaultDirectory(appFolderName);
}

}  // namespace app
