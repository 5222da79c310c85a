/*
 * Keeps the profile as one ordered JSON object and reads typed values out of it on demand. Readers
 * check the stored type and fall back to a neutral value without changing the object, so
 * mistypedMembers() can still report what was loaded. Setters replace a member whatever its old
 * type. The text functions at the end format points for display.
 */
#include "app/shared/UserProfile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace app {

namespace {

constexpr const char* pointsKey = "points";
// Up to this size a double holds every integer exactly, and the cast to int64 cannot overflow.
constexpr double largestExactInteger = 9007199254740992.0;  // 2^53

bool isWholeNumber(double v) {
  return std::isfinite(v) && std::trunc(v) == v && std::fabs(v) <= largestExactInteger;
}

}  // namespace

UserProfile UserProfile::created() {
  UserProfile p;
  p.json_[pointsKey] = 500;
  // The object keeps insertion order, so this order is also the order in the saved file.
  for (std::string_view flag : unlockFlags) p.json_[std::string(flag)] = false;
  p.json_[std::string(welcomeFlag)] = false;
  return p;
}

UserProfile UserProfile::fromJson(nlohmann::ordered_json object) {
  UserProfile p;
  // Anything but an object leaves the profile empty: points read 0 and flags false.
  if (object.is_object()) p.json_ = std::move(object);
  return p;
}

double UserProfile::points() const {
  auto it = json_.find(pointsKey);
  if (it == json_.end() || !it->is_number()) return 0;
  return it->get<double>();
}

bool UserProfile::setPoints(double p) {
  // JSON has no infinity or NaN: such a total would be saved as null, and the points lost.
  if (!std::isfinite(p)) return false;
  // Whole points are written as JSON integers so that the file reads "points": 500, not 500.0.
  if (isWholeNumber(p)) {
    json_[pointsKey] = static_cast<std::int64_t>(p);
  } else {
    json_[pointsKey] = p;
  }
  return true;
}

bool UserProfile::flag(std::string_view name) const {
  auto it = json_.find(std::string(name));
  // The type is tested first because get<bool> throws on a value of another type.
  return it != json_.end() && it->is_boolean() && it->get<bool>();
}

void UserProfile::setFlag(std::string_view name, bool value) {
  json_[std::string(name)] = value;
}

bool UserProfile::has(std::string_view name) const {
  return json_.contains(std::string(name));
}

nlohmann::ordered_json UserProfile::mistypedMembers() const {
  nlohmann::ordered_json found = nlohmann::ordered_json::object();
  auto check = [&](std::string_view name, bool (nlohmann::ordered_json::*wanted)() const noexcept) {
    auto it = json_.find(std::string(name));
    // An absent member is not mistyped; a stored "points": "500" is, and is returned as that
    // string.
    if (it != json_.end() && !((*it).*wanted)()) found[std::string(name)] = *it;
  };
  check(pointsKey, &nlohmann::ordered_json::is_number);
  for (std::string_view flag : unlockFlags) check(flag, &nlohmann::ordered_json::is_boolean);
  check(welcomeFlag, &nlohmann::ordered_json::is_boolean);
  return found;
}

std::string formatPoints(double points) {
  if (isWholeNumber(points)) return std::to_string(static_cast<std::int64_t>(points));
  // The largest double needs 309 digits in fixed notation, so it fits.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, points, std::chars_format::fixed);
  if (ec != std::errc()) return std::to_string(points);
  return std::string(buf, end);
}

std::string pointsText(double points) {
  return "Points:" + formatPoints(points);
}

}  // namespace app
