#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// As nlohmann::ordered_json::parse: the same values in the same member order, a key given
// twice keeping the place of its first mention and the value of its last, and the same
// exceptions. But in time that grows with the text: the ordered object's own insert looks
// through every member before it for the same key, so an object of many members took the
// square of their count.
nlohmann::ordered_json parseOrderedJson(const std::string& text);

}  // namespace platform
