// Writes the demo content pack: an image at every path the app's scenes use, so that the app
// runs and looks as laid out without the real teaching content.
//
//   make_content_pack --out DIR
//
// Incremental: DIR/.manifest.json remembers what each file was drawn from and the stamp of the
// file written; a file whose parameters did not change and that is still the file written is
// left alone.

#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Drawings.h"
#include "FileStamp.h"
#include "PageLayout.h"
#include "app/Content.h"
#include "app/SceneCatalogue.h"
#include "platform/services/JsonStore.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Raise when the drawings change, so that every file is drawn again.
constexpr int drawingVersion = 4;
const char* const manifestName = ".manifest.json";
// Where a manifest entry keeps the written file's stamp, beside the parameters.
const char* const stampKey = "file";

// One image to write. params is what gets compared with the manifest, so any value that affects
// the drawing must be in it, or a change will not cause a redraw. page and fixed are filled only
// for their own kind.
struct Job {
  std::string path;
  ordered_json params;
  std::string origin;  // which table asked for it, for messages
  enum class Kind { page, fixed, placeholder } kind = Kind::placeholder;
  contentpack::PageImagePlan page;
  contentpack::FixedAsset fixed;
};

// Whether `file` is still what the manifest entry `recorded` says was drawn from `params`.
bool upToDate(const ordered_json& recorded, const ordered_json& params, const fs::path& file) {
  // The parameters are compared before the stamp because stamping reads the whole file.
  // ordered_json compares key order as well, so building the same parameters in another order
  // counts as a change.
  if (!recorded.is_object() || !recorded.contains(stampKey)) return false;
  ordered_json drawnFrom = recorded;
  drawnFrom.erase(stampKey);
  if (drawnFrom != params) return false;
  const ordered_json stamp = contentpack::fileStamp(file);
  // An unreadable file stamps as null, and a null could also have been recorded; without the first
  // test the two would match and a missing file would pass as current.
  return !stamp.is_null() && stamp == recorded[stampKey];
}

int usage() {
  std::cerr << "usage: make_content_pack --out DIR" << std::endl;
  return 2;
}

// Holds one job per path in the order added; the first job for a path wins. The index stores
// positions, not pointers, because the vector moves its elements as it grows.
class JobList {
 public:
  void add(Job job) {
    auto it = index_.find(job.path);
    if (it == index_.end()) {
      index_[job.path] = jobs_.size();
      jobs_.push_back(std::move(job));
      return;
    }
    const Job& first = jobs_[it->second];
    // Only two pages that disagree are reported; other repeats are dropped silently. Number and
    // count are part of params, so the same image as 2 of 5 on one page and 3 of 7 on another is a
    // disagreement even at equal height.
    if (first.kind == Job::Kind::page && job.kind == Job::Kind::page &&
        first.params != job.params) {
      std::cerr << "make_content_pack: " << job.path << " is laid out differently by "
                << first.origin << " and " << job.origin << "; drawn for " << first.origin
                << std::endl;
    }
  }
  bool has(const std::string& path) const { return index_.count(path) > 0; }
  std::vector<Job>& jobs() { return jobs_; }

 private:
  std::vector<Job> jobs_;
  std::map<std::string, std::size_t> index_;
};

// The order of the three loops is the precedence: a page image beats a fixed asset at the same
// path, and a placeholder is made only for paths neither has claimed.
JobList collectJobs(std::vector<std::string>* overlappingPages) {
  JobList list;
  for (const app::PageScene& page : app::pageTables()) {
    contentpack::PageLayout layout = contentpack::layoutPage(page);
    if (layout.overlapping) overlappingPages->push_back(page.sceneName);
    for (const auto& plan : layout.images) {
      Job job;
      job.path = plan.path;
      job.kind = Job::Kind::page;
      job.origin = page.sceneName;
      job.page = plan;
      job.params = {{"kind", "page"},          {"width", plan.widthPx},
                    {"height", plan.heightPx}, {"visibleTo", plan.visibleToPx},
                    {"number", plan.number},   {"count", plan.count}};
      list.add(std::move(job));
    }
  }
  for (const auto& asset : contentpack::fixedAssets()) {
    Job job;
    job.path = asset.path;
    job.kind = Job::Kind::fixed;
    job.origin = "the fixed assets";
    job.fixed = asset;
    job.params = {{"kind", "fixed"}, {"width", asset.width}, {"height", asset.height}};
    list.add(std::move(job));
  }
  for (const app::SceneDef& scene : app::sceneCatalogue()) {
    if (!scene.imagePaths) continue;
    for (const std::string& path : scene.imagePaths()) {
      if (list.has(path)) continue;
      Job job;
      job.path = path;
      job.kind = Job::Kind::placeholder;
      job.origin = scene.name;
      job.params = {{"kind", "placeholder"}};
      list.add(std::move(job));
    }
  }
  // Added here so that every kind carries it; a raised version then makes all recorded parameters
  // differ.
  for (Job& job : list.jobs()) job.params["drawing"] = drawingVersion;
  return list;
}

contentpack::SurfacePtr draw(const Job& job, contentpack::Fonts& fonts) {
  switch (job.kind) {
    case Job::Kind::page:
      return contentpack::drawPageImage(job.page, fonts);
    case Job::Kind::fixed:
      return contentpack::drawFixedAsset(job.fixed, fonts);
    case Job::Kind::placeholder:
      break;
  }
  return contentpack::drawPlaceholder(job.path, fonts);
}

}  // namespace

// Exits with 0 when all went well, 1 when an image or the manifest failed, and 2 for wrong
// arguments.
int main(int argc, char** argv) {
  fs::path out;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      return usage();
    }
  }
  if (out.empty()) return usage();
  const auto started = std::chrono::steady_clock::now();

  std::vector<std::string> overlappingPages;
  JobList list = collectJobs(&overlappingPages);
  std::vector<Job>& jobs = list.jobs();

  platform::JsonStore store(out);
  // Without a loadable manifest this stays empty, so every image is drawn.
  ordered_json previous = ordered_json::object();
  auto loaded = store.load(manifestName);
  if (auto* ok = std::get_if<platform::JsonStore::Loaded>(&loaded)) {
    if (ok->table.contains("files") && ok->table["files"].is_object()) {
      previous = ok->table["files"];
    }
  }

  std::vector<const Job*> todo;
  std::vector<char> isTodo(jobs.size(), 0);
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    auto it = previous.find(jobs[i].path);
    if (it == previous.end() || !upToDate(*it, jobs[i].params, out / jobs[i].path)) {
      todo.push_back(&jobs[i]);
      isTodo[i] = 1;
    }
  }

  std::vector<std::string> errors;
  std::vector<char> written(jobs.size(), 0);
  if (!todo.empty()) {
    std::string fontError;
    // Missing fonts are reported but are not counted as an error, so drawing goes on and the exit
    // code is unaffected.
    if (!contentpack::initFonts(&fontError))
      std::cerr << "make_content_pack: " << fontError << std::endl;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::atomic<std::size_t> next{0};
    std::mutex errorMutex;
    // hardware_concurrency() may return 0 when unknown, which becomes 1 thread; 32 becomes 16.
    unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        // Local to the thread, so its faces are closed before join() returns and thus before
        // quitFonts().
        contentpack::Fonts fonts;
        // The atomic increment hands each index to exactly one thread, so a slow image does not
        // hold up the others.
        for (std::size_t i = next++; i < todo.size(); i = next++) {
          const Job& job = *todo[i];
          contentpack::SurfacePtr surface = draw(job, fonts);
          std::string error;
          if (!surface) {
            error = "cannot draw " + job.path + ": " + SDL_GetError();
          } else if (contentpack::saveImage(surface.get(), (out / job.path).string(), &error)) {
            written[static_cast<std::size_t>(&job - jobs.data())] = 1;
            continue;
          }
          std::lock_guard lock(errorMutex);
          errors.push_back(error);
        }
      });
    }
    for (auto& th : pool) th.join();
    IMG_Quit();
    contentpack::quitFonts();
  }

  ordered_json files = ordered_json::object();
  int fresh = 0;
  // Built from the current jobs alone, so entries for paths no longer used drop out. A job that
  // failed gets no entry and is therefore tried again on the next run.
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const Job& job = jobs[i];
    if (written[i]) {
      files[job.path] = job.params;
      files[job.path][stampKey] = contentpack::fileStamp(out / job.path);
      ++fresh;
    } else if (!isTodo[i]) {
      files[job.path] = previous[job.path];
    }
  }
  std::string manifestError;
  // Saved even after drawing errors, so the images that did succeed are not redrawn.
  if (!store.save({{"files", files}}, manifestName, &manifestError)) {
    errors.push_back("cannot save the manifest: " + manifestError);
  }

  for (const auto& e : errors) std::cerr << "make_content_pack: " << e << std::endl;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - started)
                      .count();
  // Failed images appear in neither number: 10 jobs with 3 to do and 1 failure print 2 drawn, 7
  // unchanged.
  std::cout << "content pack: " << jobs.size() << " images in " << out.string() << " (" << fresh
            << " drawn, " << jobs.size() - todo.size() << " unchanged";
  std::cout << ") in " << ms << " ms" << std::endl;
  // Said in words that do not read as a fault, since it is none, and only when this run drew
  // those pages, so that a build with nothing to redraw stays quiet.
  std::set<std::string> drawnPages;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // For a page job the origin is the scene name, the same string collectJobs put in
    // overlappingPages.
    if (written[i] && jobs[i].kind == Job::Kind::page) drawnPages.insert(jobs[i].origin);
  }
  std::vector<std::string> overlapping;
  for (const auto& name : overlappingPages) {
    if (drawnPages.count(name) > 0) overlapping.push_back(name);
  }
  if (!overlapping.empty()) {
    std::cout << "content pack: on ";
    for (std::size_t i = 0; i < overlapping.size(); ++i) {
      // Three names come out as "a, b and c".
      std::cout << (i == 0 ? "" : i + 1 == overlapping.size() ? " and " : ", ") << overlapping[i];
    }
    std::cout << " the table puts an image's centre so close below the one above that their"
                 " placeholders overlap; that is how those pages are laid out, not a fault"
              << std::endl;
  }
  return errors.empty() ? 0 : 1;
}
