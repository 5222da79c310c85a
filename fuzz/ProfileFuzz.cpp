// Loads arbitrary bytes as "user.json", then earns, saves and reloads: no input may crash,
// hang, lose the saved points or leave a file the store cannot read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "app/shared/ProfileStore.h"
#include "app/shared/UserProfile.h"
#include "platform/services/Console.h"
#include "platform/services/JsonStore.h"
#include "platform/services/OrderedJsonParse.h"

namespace fs = std::filesystem;

namespace {

// In memory where the system offers it: every save flushes to disk, which would otherwise
// bound the run at a few dozen inputs a second.
const fs::path& workDir() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("orvanta-profile-fuzz-" + std::to_string(::getpid()));
  }();
  return dir;
}

void require(bool ok) {
  if (!ok) std::abort();
}

std::string outcome(nlohmann::ordered_json (*parse)(const std::string&), const std::string& text) {
  try {
    return parse(text).dump();
  } catch (const nlohmann::json::exception& e) {
    return std::string("error: ") + e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The store's own parse gives what the library's ordered parse gives, or fails as it does.
  const std::string text(reinterpret_cast<const char*>(data), size);
  require(outcome(platform::parseOrderedJson, text) ==
          outcome([](const std::string& t) { return nlohmann::ordered_json::parse(t); }, text));

  const fs::path& dir = workDir();
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  std::ofstream(dir / app::profileFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  std::ostringstream out, err;
  platform::Console console(out, err);
  platform::JsonStore store(dir);
  {
    app::ProfileStore profiles(store, console);
    auto profile = profiles.load();
    if (!profile) {
      // Unusable: kept aside, never lost, and a new profile can be saved in its place.
      require(!fs::exists(dir / app::profileFileName));
      profile = app::UserProfile::created();
    }
    profile->setPoints(profile->points() + 25);
    if (profiles.save(*profile)) {
      auto back = profiles.reload();
      require(back.has_value());
      require(back->json() == profile->json());
      require(back->points() == profile->points());
      // The store gives back what it wrote without reading it: one that never saw it reads it.
      const auto fresh = platform::JsonStore(dir).load(app::profileFileName);
      const auto* table = std::get_if<platform::JsonStore::Loaded>(&fresh);
      require(table && table->table == profile->json());
    }
  }
  fs::remove_all(dir, ec);
  return 0;
}
