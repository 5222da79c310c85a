#pragma once

#include <string>
#include <vector>

namespace platform::headless {

// Splits a script line into words at blanks; a word in double quotes keeps its blanks, and
// inside quotes \" and \\ stand for " and \. Throws DriverError on an unclosed quote.
std::vector<std::string> tokenizeScriptLine(const std::string& line);

}  // namespace platform::headless
