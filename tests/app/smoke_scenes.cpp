#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/SceneCatalogue.h"
#include "app/main/AssetCheck.h"
#include "support/AppHarness.h"

namespace {

// The demo pack ships no caption font on purpose, so the platform says once that it falls
// back to another face.
bool isCaptionFontFallback(const std::string& line) {
  return line.find("TEMPSITC.TTF") != std::string::npos;
}

TEST(Smoke, EveryRegisteredSceneOpensHeadlessWithoutADiagnostic) {
  testing_support::AppHarness h;
  h.driver().wait(600);
  std::size_t seen = 0;
  auto newDiagnostics = [&] {
    std::vector<std::string> lines;
    for (; seen < h.diagnostics().size(); ++seen) {
      if (!isCaptionFontFallback(h.diagnostics()[seen])) lines.push_back(h.diagnostics()[seen]);
    }
    return lines;
  };
  EXPECT_EQ(newDiagnostics(), std::vector<std::string>{}) << "at start-up";

  const auto names = h.runtime().scenes().names();
  ASSERT_GT(names.size(), 10u);
  for (const auto& name : names) {
    h.goTo(name);
    EXPECT_EQ(h.scene(), name);
    EXPECT_EQ(newDiagnostics(), std::vector<std::string>{}) << "entering " << name;
  }
}

// Over an empty directory every image a scene reads is named once as missing: the names are the
// paths the app reads, and the catalogue must give each of them, no more.
TEST(Smoke, EveryImageTheScenesReadIsOneOfTheCataloguesImagePaths) {
  const auto empty =
      std::filesystem::temp_directory_path() / ("orvanta-read-paths-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  std::set<std::string> read;
  {
    testing_support::AppHarness h({.assets = empty});
    for (const auto& name : h.runtime().scenes().names()) h.goTo(name);
    const std::string missing = "missing image: ";
    for (const auto& line : h.diagnostics()) {
      if (line.starts_with(missing)) read.insert(line.substr(missing.size()));
    }
  }
  std::filesystem::remove_all(empty);

  std::set<std::string> listed;
  const auto scenes = app::catalogueJson().at("scenes");
  for (const auto& [name, scene] : scenes.items()) {
    for (const auto& path : scene.at("imagePaths")) listed.insert(path.get<std::string>());
  }
  EXPECT_EQ(read, listed);
}

TEST(Smoke, TheAssetCheckPassesTheDemoContentPackButForTheCaptionFont) {
  EXPECT_EQ(app::assetProblems(std::string(ORVANTA_BUILD_DIR) + "/assets", true),
            std::vector<std::string>{"TEMPSITC.TTF: missing; captions fall back to another face"});
  const auto empty =
      std::filesystem::temp_directory_path() / ("orvanta-no-assets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  const auto problems = app::assetProblems(empty);
  ASSERT_EQ(problems.size(), app::catalogueImagePaths().size() + 1) << "an empty dir lacks all";
  EXPECT_EQ(problems.front(), app::catalogueImagePaths().front() + ": no such file");
  std::filesystem::remove_all(empty);
}

}  // namespace
