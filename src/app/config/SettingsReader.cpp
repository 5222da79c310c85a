/*
 * Turns the settings file into an AppSettings. One table pairs each text setting's name with the
 * member it fills, and both the reading and the list of known names walk that table, so a new text
 * setting needs one row. The rewarded key stands apart because its form is checked before it is
 * kept.
 */
#include "app/config/SettingsReader.h"

#include <cctype>

#include "platform/services/SimulatedOverlay.h"

namespace app {

namespace {

// The app's own settings that read as text, in the order they are read.
struct TextSetting {
  const char* name;
  // A pointer to member, so that one loop can fill a different string for each row.
  std::string AppSettings::*field;
};
const TextSetting textSettings[] = {
    {"appIDStartup", &AppSettings::appIDStartup},
    {"placementIDBanner", &AppSettings::placementIDBanner},
    {"appIDChapter", &AppSettings::appIDChapter},
    {"placementIDChapter", &AppSettings::placementIDChapter},
    {"storePageURL", &AppSettings::storePageURL},
    {"socialPageURL", &AppSettings::socialPageURL},
    {"microBlogPageURL", &AppSettings::microBlogPageURL},
    {"contactEmail", &AppSettings::contactEmail},
};

}  // namespace

std::vector<std::string> knownSettings() {
  std::vector<std::string> names;
  for (const TextSetting& t : textSettings) names.emplace_back(t.name);
  names.emplace_back(rewardedKeySetting);
  // main runs the local simulations, whose settings share the file.
  for (const char* name : platform::simulationSettings) names.emplace_back(name);
  return names;
}

// The length is checked first, so an empty key is refused here too.
bool isWellFormedRewardedKey(const std::string& key) {
  if (key.size() != 86) return false;
  for (char c : key) {
    // A plain char may be negative, and isalnum is undefined for negative values other than EOF.
    const auto u = static_cast<unsigned char>(c);
    // isalnum would also let through the letters of the current locale.
    const bool ok = (u < 0x80 && std::isalnum(u)) || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

AppSettings readAppSettings(platform::Settings& settings, platform::Console& console) {
  settings.markSecret(rewardedKeySetting);
  AppSettings s;
  for (const TextSetting& t : textSettings) s.*t.field = settings.string(t.name).value_or("");
  if (auto key = settings.string(rewardedKeySetting)) {
    if (isWellFormedRewardedKey(*key)) {
      s.sdkKeyRewarded = std::move(*key);
    } else {
      // Gives the key's length but never its text, as the key is secret.
      std::string line = std::string("setting \"") + rewardedKeySetting +
                         "\" must be 86 characters of letters, digits, \"_\" and \"-\" (it has " +
                         std::to_string(key->size()) + "); rewarded videos are off";
      if (!settings.source().empty()) line += " (in " + settings.source().string() + ")";
      console.diagnostic(line);
    }
  }
  settings.reportUnknown(knownSettings());
  return s;
}

}  // namespace app
