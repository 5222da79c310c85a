#include "ProfileLoad.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <variant>

#include "BenchWorld.h"
#include "app/shared/UserProfile.h"
#include "platform/services/JsonStore.h"

namespace fs = std::filesystem;

namespace bench {
namespace {

// The new profile with `extra` members after it, each "key": value on one line; keys from
// `keyOf`, until `extra` are written or the next would pass `limit` bytes.
template <class KeyOf>
std::size_t writeProfile(const fs::path& file, std::size_t extra, std::size_t limit, KeyOf keyOf) {
  nlohmann::ordered_json table = app::UserProfile::created().json();
  table[std::string(app::UserProfile::welcomeFlag)] = true;  // the splash saves nothing
  std::string text = table.dump();
  text.pop_back();  // the closing brace
  std::size_t members = table.size();
  for (std::size_t i = 0; i < extra; ++i) {
    const auto [key, value] = keyOf(i);
    const std::string member = ",\"" + key + "\":" + value;
    if (text.size() + member.size() + 1 > limit) break;
    text += member;
    ++members;
  }
  text += "}";
  std::ofstream(file, std::ios::binary) << text;
  return members;
}

// Short keys from letters and digits, each name once: "a" to "9", then two and three of them,
// at most 3 characters here, so never one of the profile's own names.
std::string shortKey(std::size_t i) {
  static const std::string alphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string key;
  for (std::size_t n = i + 1; n > 0; n = (n - 1) / alphabet.size()) {
    key += alphabet[(n - 1) % alphabet.size()];
  }
  return key;
}

template <class Fn>
double medianOf(int runs, Fn fn) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto t = Clock::now();
    fn();
    ms.push_back(msSince(t));
  }
  return median(ms);
}

void measure(ProfileLoad& p, const fs::path& dir) {
  p.bytes = fs::file_size(dir / "user.json");
  p.load = medianOf(9, [&] {
    platform::JsonStore fresh(dir);
    if (!std::holds_alternative<platform::JsonStore::Loaded>(fresh.load("user.json"))) {
      std::abort();
    }
  });
  platform::JsonStore store(dir);
  (void)store.load("user.json");
  p.readBack = medianOf(9, [&] { (void)store.load("user.json"); });

  const fs::path app = fs::read_symlink("/proc/self/exe").parent_path() / "orvanta";
  const fs::path script = dir / "script.txt";
  std::ofstream(script) << "wait 600\n";
  // Appended, not "'" + ...: GCC 12 warns wrongly of an overlapping copy there.
  std::string cmd = "'";
  cmd += app.string() + "' --headless --data-dir '" + dir.string() + "' --script '" +
         script.string() + "' >/dev/null 2>&1";
  p.start = fs::exists(app) ? medianOf(5, [&] { (void)std::system(cmd.c_str()); }) : -1;
}

}  // namespace

std::vector<ProfileLoad> profileLoads() {
  const fs::path root =
      fs::temp_directory_path() / ("orvanta-bench-profile-" + std::to_string(::getpid()));
  const std::size_t limit = platform::JsonStore::maxFileBytes;
  std::vector<ProfileLoad> rows;
  const auto row = [&](const std::string& what, std::size_t extra, auto keyOf) {
    const fs::path dir = root / std::to_string(rows.size());
    fs::create_directories(dir);
    ProfileLoad p;
    p.what = what;
    p.members = writeProfile(dir / "user.json", extra, limit, keyOf);
    measure(p, dir);
    rows.push_back(p);
  };
  const auto numbered = [](std::size_t i) {
    std::string key = "k";
    key += std::to_string(i);  // as above
    return std::pair{key, std::to_string(i)};
  };
  row("a new profile", 0, numbered);
  row("60,000 members", 60000, numbered);
  row("just under 1 MB", limit, [](std::size_t i) { return std::pair{shortKey(i), "0"}; });
  std::error_code ec;
  fs::remove_all(root, ec);
  return rows;
}

}  // namespace bench
