/*
 * Compares a content folder with what the scenes expect of it and collects one line of text per
 * problem. assetProblems first reads the manifest's sizes, then probes each catalogue image and
 * its "@2x" twin against them, then walks the folder for "@2x" files left alone, and last checks
 * the caption font. The helpers append to one shared list, so that order is also the order of the
 * report. A bad manifest or image adds a line and the check goes on.
 */
#include "app/main/AssetCheck.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "app/SceneCatalogue.h"
#include "app/shared/Fonts.h"
#include "platform/backend/sdl/FileChecks.h"
#include "platform/backend/sdl/ImageHeader.h"
#include "platform/services/RegularFile.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using platform::sdl::ImageProbe;
using Sizes = std::map<std::string, std::pair<int, int>>;

// The content pack generator keeps what it drew, with each page image's size, in this file.
constexpr const char* manifestName = ".manifest.json";
// Twenty times the demo pack's: no manifest the generator writes comes near it.
constexpr std::size_t maxManifestBytes = 1 << 20;

std::string sizeText(int w, int h) {
  return std::to_string(w) + " x " + std::to_string(h);
}

// The sizes the pack's manifest gives; none without a manifest.
Sizes manifestSizes(const fs::path& dir, std::vector<std::string>& problems) {
  Sizes sizes;
  std::error_code ec;
  // symlink_status does not follow links, so a manifest that is a dangling link still counts as
  // present and goes on to be read. Only a name that is really absent returns without a problem.
  if (fs::symlink_status(dir / manifestName, ec).type() == fs::file_type::not_found) return sizes;
  std::string why;
  const auto text = platform::readRegularFile(dir / manifestName, maxManifestBytes, &why);
  if (!text) {
    // It reads as what the file is: "not a regular file".
    problems.push_back(std::string(manifestName) + ": " +
                       (why.starts_with("is ") ? why.substr(3) : why));
    return sizes;
  }
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value, tested
  // next.
  const auto manifest = nlohmann::json::parse(*text, nullptr, false);
  // The order matters: on a const value operator[] may be used only for a key that is there, so
  // contains has to come first.
  if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("files") ||
      !manifest["files"].is_object()) {
    problems.push_back(std::string(manifestName) + ": not a manifest the check can read");
    return sizes;
  }
  // Entries without a whole-number width and height are skipped, so their files are simply not
  // compared.
  for (const auto& [path, entry] : manifest["files"].items()) {
    if (entry.is_object() && entry.contains("width") && entry["width"].is_number_integer() &&
        entry.contains("height") && entry["height"].is_number_integer()) {
      sizes[path] = {entry["width"].get<int>(), entry["height"].get<int>()};
    }
  }
  return sizes;
}

void checkImage(const fs::path& dir, const std::string& path, bool decode, const Sizes& expected,
                std::vector<std::string>& problems) {
  const ImageProbe probe = platform::sdl::probeImage(dir / path);
  // Without a readable header there are no dimensions to compare, so neither the manifest size nor
  // the "@2x" file is looked at.
  if (!probe.ok()) {
    problems.push_back(path + ": " + probe.why());
    return;
  }
  if (decode) {
    const auto decoded = platform::sdl::decodeReport(dir / path);
    if (!decoded.error.empty()) problems.push_back(path + ": " + decoded.error);
    if (!decoded.warning.empty()) problems.push_back(path + ": " + decoded.warning);
  }
  // An image that the manifest does not list is not a problem here.
  if (auto it = expected.find(path);
      it != expected.end() && it->second != std::pair{probe.width, probe.height}) {
    problems.push_back(path + ": " + sizeText(probe.width, probe.height) +
                       " where the pack's manifest says " +
                       sizeText(it->second.first, it->second.second));
  }
  const std::string twice = platform::sdl::doubleDensityPath(path).string();
  std::error_code ec;
  // The "@2x" file is optional. As links are not followed, a dangling one counts as present and is
  // left to the probe.
  if (!fs::exists(fs::symlink_status(dir / twice, ec))) return;
  const ImageProbe twiceProbe = platform::sdl::probeImage(dir / twice);
  if (!twiceProbe.ok()) {
    // Both sides must be exactly double: for a plain file of 600 x 150 the twin has to be 1200 x
    // 300, and 1200 x 299 is reported.
    problems.push_back(twice + ": " + twiceProbe.why() + "; the plain file is shown instead");
  } else if (twiceProbe.width != 2 * probe.width || twiceProbe.height != 2 * probe.height) {
    problems.push_back(twice + ": " + sizeText(twiceProbe.width, twiceProbe.height) +
                       ", not twice the plain file's " + sizeText(probe.width, probe.height) +
                       "; the plain file is shown instead");
  }
}

// "@2x" files whose plain file is not there: the app never shows them.
void checkOrphans(const fs::path& dir, const std::set<std::string>& catalogue,
                  std::vector<std::string>& problems) {
  std::error_code ec;
  std::vector<std::string> orphans;
  // Passing ec to the iterator and to increment keeps folder errors from throwing; one of them
  // ends the walk.
  for (auto it =
           fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string stem = it->path().stem().string();
    // A stem of just "@2x" has no plain name in front of it, so it is passed over.
    if (stem.size() <= 3 || !stem.ends_with("@2x")) continue;
    fs::path plain = it->path();
    plain.replace_filename(stem.substr(0, stem.size() - 3) + it->path().extension().string());
    const std::string relative = plain.lexically_relative(dir).string();
    std::error_code existsEc;
    // A missing plain file the scenes use is reported with it already.
    if (catalogue.count(relative) || fs::exists(fs::symlink_status(plain, existsEc))) continue;
    orphans.push_back(it->path().lexically_relative(dir).string() + ": no plain file " +
                      plain.filename().string() + " beside it, so it is never shown");
  }
  // Directory iteration has no set order; sorting gives the same report for the same files.
  std::sort(orphans.begin(), orphans.end());
  problems.insert(problems.end(), orphans.begin(), orphans.end());
}

}  // namespace

std::vector<std::string> catalogueImagePaths() {
  std::vector<std::string> paths;
  std::set<std::string> seen;
  for (const auto& def : sceneCatalogue()) {
    // A scene may leave the imagePaths callable empty, and calling an empty std::function would
    // throw.
    if (!def.imagePaths) continue;
    for (auto& p : def.imagePaths()) {
      // insert copies p before it is moved into paths, so the order of first use is kept.
      if (seen.insert(p).second) paths.push_back(std::move(p));
    }
  }
  return paths;
}

std::vector<std::string> assetProblems(const fs::path& assetDir, bool decode) {
  std::vector<std::string> problems;
  const Sizes expected = manifestSizes(assetDir, problems);
  const std::vector<std::string> paths = catalogueImagePaths();
  for (const std::string& path : paths) checkImage(assetDir, path, decode, expected, problems);
  checkOrphans(assetDir, std::set<std::string>(paths.begin(), paths.end()), problems);
  const std::string font = captionFont().file;
  if (const std::string problem = platform::sdl::fontFileProblem(assetDir / font);
      !problem.empty()) {
    problems.push_back(font + ": " + problem + "; captions fall back to another face");
  }
  return problems;
}

}  // namespace app
