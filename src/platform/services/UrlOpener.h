#pragma once

#include <string>

namespace platform {

// Opens a web address through the system. Fire and forget: a failure writes one stderr line.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void open(const std::string& url) = 0;
};

}  // namespace platform
