/*
 * Turns the command line into one of four jobs: print the usage, print the scene catalogue, check
 * an asset folder, or run the app in a window or from a script. main parses all the arguments
 * before it picks the job, and run alone loads the settings, claims the data folder and builds an
 * App. What is refused up front ends with status 2; an exception during the job, or problems found
 * by the asset check, ends with 1. In run the order of the locals matters: the folder lock is made
 * before the App and so outlives it.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/SceneCatalogue.h"
#include "app/config/DefaultPaths.h"
#include "app/config/SettingsReader.h"
#include "app/main/AssetCheck.h"
#include "app/main/Startup.h"
#include "app/shared/ProfileStore.h"
#include "platform/Runtime.h"
#include "platform/backend/headless/Driver.h"
#include "platform/backend/sdl/SdlResources.h"
#include "platform/backend/sdl/SdlUrlOpener.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/display/ScreenMetrics.h"
#include "platform/services/DurableFiles.h"
#include "platform/services/FolderLock.h"
#include "platform/services/JsonStore.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalRewardedVideoService.h"
#include "platform/services/RegularFile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* usage =
    "usage: orvanta [options]\n"
    "  --headless          run without a window, driven by a script\n"
    "  --script FILE       the headless script (default: standard input)\n"
    "  --screen WxH        the real screen's size in pixels (e.g. 1080x1920)\n"
    "  --data-dir DIR      where user.json lives (default: the user's data directory)\n"
    "  --settings FILE     the settings file (default: config/settings.json)\n"
    "  --assets DIR        the asset directory (default: the demo content pack)\n"
    "  --catalogue         print every scene as JSON and exit\n"
    "  --check-assets DIR  list what is wrong with the images and the font in DIR, one line\n"
    "                      \"PATH: reason\" each; exit 1 if anything is\n"
    "  --decode            with --check-assets: decode every image too\n"
    "  --help              show this text\n"
    "An option's value may also follow an equals sign: --screen=1080x1920.\n";

// An unset optional leaves the choice to run, which fills in the default; an unset script means
// standard input. checkAssets counts by being set at all, since that is what selects its job in
// main.
struct Options {
  bool headless = false;
  bool catalogue = false;
  bool help = false;
  bool decode = false;
  std::optional<fs::path> script;
  std::optional<std::pair<int, int>> screen;
  std::optional<fs::path> dataDir;
  std::optional<fs::path> settingsFile;
  std::optional<fs::path> assets;
  std::optional<fs::path> checkAssets;
};

// Not derived from std::exception, so main catches it by its own type and adds the usage text to
// the message.
struct UsageError {
  std::string message;
};

// stoi stops at the first character it cannot use, so used is compared with the full length to
// refuse trailing text. "1080x1920" gives 1080 and 1920; "1080x1920x3" leaves "1920x3", where only
// four of six characters are used, and gives nothing. An empty side or a number too big for int
// makes stoi throw, which also gives nothing.
std::optional<std::pair<int, int>> parseScreen(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  try {
    std::size_t used = 0;
    const int w = std::stoi(text.substr(0, x), &used);
    if (used != x) return std::nullopt;
    const std::string rest = text.substr(x + 1);
    const int h = std::stoi(rest, &used);
    if (used != rest.size() || w <= 0 || h <= 0) return std::nullopt;
    return std::make_pair(w, h);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Throws UsageError at the first bad argument, so a mistake wins over --help even when --help
// comes first. A repeated value option keeps its last value.
Options parseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // --name=value is the same as --name value.
    std::optional<std::string> inlineValue;
    // Only the first equals sign splits, so --script=a=b names the file a=b, and an argument with
    // a single dash is not split. arg keeps just the name, which the comparisons and messages
    // below rely on.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // Takes the inline value if there is one, else the next argument, moving i past it so that the
    // loop does not read it as an option. It may be called only once per option: a second call
    // would swallow a further argument, which is why --screen stores the text before parsing it.
    auto value = [&]() -> std::string {
      if (inlineValue) {
        if (inlineValue->empty()) throw UsageError{arg + "= needs a value"};
        return *std::exchange(inlineValue, std::nullopt);
      }
      if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
      return argv[++i];
    };
    // Its real work is to refuse forms such as --headless=yes; it returns true so that the result
    // can be assigned directly.
    const auto flag = [&] {
      if (inlineValue) throw UsageError{arg + " takes no value"};
      return true;
    };
    if (arg == "--headless") {
      o.headless = flag();
    } else if (arg == "--catalogue") {
      o.catalogue = flag();
    } else if (arg == "--help" || arg == "-h") {
      o.help = flag();
    } else if (arg == "--script") {
      o.script = value();
    } else if (arg == "--screen") {
      const std::string text = value();
      o.screen = parseScreen(text);
      if (!o.screen)
        throw UsageError{"--screen wants WIDTHxHEIGHT in pixels, not \"" + text + "\""};
    } else if (arg == "--data-dir") {
      o.dataDir = value();
    } else if (arg == "--settings") {
      o.settingsFile = value();
    } else if (arg == "--assets") {
      o.assets = value();
    } else if (arg == "--check-assets") {
      o.checkAssets = value();
    } else if (arg == "--decode") {
      // Has an effect only together with --check-assets, as run does not look at it.
      o.decode = flag();
    } else {
      throw UsageError{"unknown option " + arg};
    }
  }
  return o;
}

// The problem lines go to standard output and the complaint about dir to standard error, so the
// list can be piped on its own. Status 2 means that nothing was checked, 1 that problems were
// listed.
int checkAssets(const fs::path& dir, bool decode) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::cerr << "orvanta: " << dir.string() << " is not a directory" << std::endl;
    return 2;
  }
  const auto problems = app::assetProblems(dir, decode);
  for (const auto& line : problems) std::cout << line << "\n";
  std::cout.flush();
  return problems.empty() ? 0 : 1;
}

// A script may come down a pipe or a FIFO, so unlike the settings it need not be a regular
// file; only its size is held to a limit.
std::optional<std::string> readScript(const Options& o) {
  // name starts the error lines below and why completes them, so why has to read as the rest of a
  // sentence.
  const std::string name =
      o.script ? "the script " + o.script->string() : "the script on standard input";
  int fd = STDIN_FILENO;
  if (o.script) {
    // Opening a FIFO waits for a writer, and a signal can cut that wait short with EINTR, so the
    // open is tried again. O_NOCTTY keeps a terminal named as the script from becoming the
    // controlling terminal.
    do {
      fd = ::open(o.script->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      std::cerr << "orvanta: " << name << " cannot be read: " << std::strerror(errno) << std::endl;
      return std::nullopt;
    }
  }
  // Else a run started without --script looks as if it had hung.
  if (::isatty(fd)) {
    std::cerr << "orvanta: reading the script from the terminal, one command a line; Ctrl-D "
                 "ends it"
              << std::endl;
  }
  std::string why;
  auto text = platform::readAtMost(fd, platform::headless::Driver::maxScriptBytes, &why);
  // Only a descriptor opened here is closed; standard input stays open.
  if (o.script) platform::durable::closeFd(fd);
  if (!text) std::cerr << "orvanta: " << name << " " << why << std::endl;
  return text;
}

std::string sizeText(std::pair<int, int> size) {
  return std::to_string(size.first) + "x" + std::to_string(size.second);
}

// One copy of the app per data folder: two would each save their own points over the other's.
// Holding the lock, the temporary files of interrupted saves are known to be stale. A folder
// that cannot hold the profile is refused before the student can earn points it would lose.
std::optional<platform::FolderLock> claimDataDir(const fs::path& dataDir, bool& refused) {
  platform::FolderLock::Error error;
  auto lock = platform::FolderLock::acquire(dataDir, &error);
  // Of the lock failures only heldElsewhere refuses the run. Any other goes on to canSave and, if
  // the profile can be saved, ends in a warning and a run without a lock. The caller must
  // therefore test refused, as an empty result alone does not mean stop.
  refused = !lock && error.failure == platform::FolderLock::Failure::heldElsewhere;
  std::string why;
  if (refused) {
    std::cerr << "orvanta: another copy of the app is using the data folder " << dataDir.string()
              << "; close it first" << std::endl;
  } else if (!platform::JsonStore(dataDir).canSave(app::profileFileName, &why)) {
    refused = true;
    std::cerr << "orvanta: the data folder " << dataDir.string()
              << " cannot hold the profile: " << why << std::endl;
  } else if (!lock) {
    std::cerr << "orvanta: " << error.message << "; going on without a lock on the data folder"
              << std::endl;
  } else {
    platform::JsonStore(dataDir).removeTemporaries(app::profileFileName);
  }
  return lock;
}

// The services and the context of one run, in the order they depend on each other.
struct App {
  // Members are built in the order of their declarations below, not of this list. console comes
  // first because resources and settings are given callbacks into it; ctx comes last because it is
  // made from runtime, profiles and settings.
  App(const platform::ScreenMetrics& metrics, const fs::path& assets, const fs::path& dataDir,
      platform::Settings settingsIn)
      : console(std::cout, std::cerr),
        resources(assets, metrics.contentScale, sink()),
        store(dataDir),
        settings(routedTo(console, std::move(settingsIn))),
        // Straight to stderr: a link's failure can be heard of on the opener's own thread,
        // where the console is not to be touched.
        urls(),
        runtime(metrics,
                platform::Services{resources, console, store, settings, urls, ads, rewarded}),
        profiles(store, console),
        ctx{runtime,
            profiles,
            app::UserProfile{},
            app::StartupValues{},
            app::readAppSettings(settings, console),
            {}} {
    // runtime is built from ads and rewarded, so they can be given it only afterwards. The scenes
    // are registered last, when ctx is complete.
    ads.bind(runtime);
    rewarded.bind(runtime);
    app::registerScenes(ctx);
  }

  // The callback refers to the console, which is declared before settings and so is destroyed
  // after it.
  static platform::Settings routedTo(platform::Console& c, platform::Settings s) {
    s.setDiagnostics([&c](const std::string& line) { c.diagnostic(line); });
    return s;
  }
  // Captures this, so an App must stay where it was built; run constructs it in place and does not
  // move it.
  std::function<void(const std::string&)> sink() {
    return [this](const std::string& line) { console.diagnostic(line); };
  }

  platform::Console console;
  platform::sdl::SdlResources resources;
  platform::JsonStore store;
  platform::Settings settings;
  platform::sdl::SdlUrlOpener urls;
  platform::LocalAdService ads;
  platform::LocalRewardedVideoService rewarded;
  platform::Runtime runtime;
  app::ProfileStore profiles;
  app::AppContext ctx;
};

int run(const Options& o) {
  if (o.screen) {
    // An empty string from sizeProblem means that the size is accepted.
    if (const auto problem =
            platform::ScreenMetrics::sizeProblem(o.screen->first, o.screen->second);
        !problem.empty()) {
      std::cerr << "orvanta: --screen " << problem << std::endl;
      return 2;
    }
  }
  const app::BuildTrees trees{ORVANTA_SOURCE_DIR, ORVANTA_BUILD_DIR};
  const fs::path settingsFile = o.settingsFile.value_or(app::defaultSettingsFile(trees));
  platform::Settings::LoadError error;
  auto settings = platform::Settings::fromFile(settingsFile, &error);
  if (!settings) {
    std::cerr << "orvanta: " << error.message
              << "; the app needs it for its advertising ids and links (see --settings)"
              << std::endl;
    return 2;
  }
  // Without this every image would quietly become a placeholder.
  std::error_code ec;
  if (o.assets && !fs::is_directory(*o.assets, ec)) {
    std::cerr << "orvanta: --assets " << o.assets->string() << " is not a directory" << std::endl;
    return 2;
  }
  const fs::path assets = o.assets.value_or(app::defaultAssetDir(trees));
  const fs::path dataDir = o.dataDir.value_or(app::defaultDataDir());
  std::optional<std::string> script;
  std::optional<std::pair<int, int>> pixels;
  if (o.headless) {
    // The script is read whole and its screen line checked before the data folder is claimed.
    // Waiting on a pipe thus holds no lock, and a bad script ends the run with the folder
    // untouched.
    script = readScript(o);
    if (!script) return 2;
    std::string refusal;
    pixels = platform::headless::Driver::screenFromScript(*script, &refusal);
    if (!refusal.empty()) {
      std::cerr << refusal << std::endl;
      return 2;
    }
    // Either could be the one meant, so neither is taken over the other.
    if (pixels && o.screen && *pixels != *o.screen) {
      std::cerr << "orvanta: --screen " << sizeText(*o.screen) << " and the script's screen line "
                << sizeText(*pixels) << " differ; give one of them" << std::endl;
      return 2;
    }
  }
  bool refused = false;
  // Empty without refused being set is a valid outcome: the run then goes on unlocked.
  const auto lock = claimDataDir(dataDir, refused);
  if (refused) return 2;

  if (o.headless) {
    // The script's screen line comes first, then --screen, then 768x1024. If both were given they
    // are equal by now.
    if (!pixels) pixels = o.screen.value_or(std::make_pair(768, 1024));
    const auto metrics = platform::ScreenMetrics::forPixels(pixels->first, pixels->second);
    App a(metrics, assets, dataDir, std::move(*settings));
    platform::headless::Driver driver(a.runtime, std::cerr);
    // Not used again, but it must stay: the ad listener holds the banner only weakly, so dropping
    // it here would make later ad events go unheard.
    const auto banner = app::startUp(a.ctx);
    // A pipe can be read only once, so the driver replays the text already read for the screen
    // size.
    std::istringstream in(*script);
    return driver.runScript(in);
  }

  std::string why;
  bool noDisplay = false;
  // noDisplay is kept apart from why so that the hint about --headless is added for that failure
  // alone.
  auto window = platform::sdl::SdlWindow::open("Orvanta Question Bank", o.screen, &why, &noDisplay);
  if (!window) {
    std::cerr << "orvanta: " << why
              << (noDisplay ? "; try --headless --script FILE (the README's \"Running it\" has one)"
                            : "")
              << std::endl;
    return 2;
  }
  // Needs the window's metrics, so it is built after the window and destroyed before it.
  App a(window->metrics(), assets, dataDir, std::move(*settings));
  const auto banner = app::startUp(a.ctx);
  return window->run(a.runtime, a.resources);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    o = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "orvanta: " << e.message << "\n" << usage;
    return 2;
  }
  // The jobs are tested in a fixed order, so --help together with --catalogue prints only the
  // usage.
  if (o.help) {
    std::cout << usage;
    return 0;
  }
  try {
    if (o.catalogue) {
      std::cout << app::catalogueJson().dump(2) << std::endl;
      return 0;
    }
    if (o.checkAssets) return checkAssets(*o.checkAssets, o.decode);
    return run(o);
  } catch (const std::exception& e) {
    std::cerr << "orvanta: " << e.what() << std::endl;
    return 1;
  }
}
