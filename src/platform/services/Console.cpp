/*
 * Writes each line to its stream, flushed at once, and keeps it for reading back.
 */
#include "platform/services/Console.h"

#include <ostream>

namespace platform {

void Console::print(const std::string& line) {
  *out_ << line << std::endl;
  lines_.push_back(line);
  if (observer_) observer_(line);
}

void Console::diagnostic(const std::string& line) {
  *err_ << line << std::endl;
  diagnostics_.push_back(line);
}

}  // namespace platform
