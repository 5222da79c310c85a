#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace app {

// The student's profile: the JSON object of "user.json", kept whole so that members the app
// does not know survive every save, and so that a stored profile is used exactly as stored.
// A field the stored profile lacks reads as its neutral value (a flag as not bought, points as
// 0) and is added to the object only when it is set.
class UserProfile {
 public:
  // The 16 unlock flags, in creation order.
  static constexpr std::array<std::string_view, 16> unlockFlags = {
      "isNovelsEnabled", "isWorkEnabled",   "isGenderEnabled",    "isRangeEnabled",
      "isThreeEnabled",  "isWaterEnabled",  "isMajorEnabled",     "isFoodEnabled",
      "isHowEnabled",    "isPublicEnabled", "isIncomeEnabled",    "isSusEnabled",
      "isEcoEnabled",    "isAgriEnabled",   "isCBSEQuestEnabled", "isSolEnabled"};
  static constexpr std::string_view welcomeFlag = "isWelcomeScreenEnabled";

  // A new profile: points 500, then the 17 flags false, in that order.
  static UserProfile created();
  static UserProfile fromJson(nlohmann::ordered_json object);

  double points() const;  // absent or not a number: 0
  // Refuses (false, nothing changed) a total that is not a finite number.
  bool setPoints(double p);
  bool flag(std::string_view name) const;  // true only for the JSON literal true
  void setFlag(std::string_view name, bool value);
  bool has(std::string_view name) const;
  // The known members whose stored value is not of the type the app reads (a "points" that is
  // not a number, a flag that is not true or false), with those values.
  nlohmann::ordered_json mistypedMembers() const;

  const nlohmann::ordered_json& json() const { return json_; }
  friend bool operator==(const UserProfile&, const UserProfile&) = default;

 private:
  nlohmann::ordered_json json_ = nlohmann::ordered_json::object();
};

// "Points:" followed directly by the points as a plain decimal number ("500", "502.5").
std::string formatPoints(double points);
std::string pointsText(double points);  // "Points:" + formatPoints

}  // namespace app
