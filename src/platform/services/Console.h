#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// The app's console: plain lines, no levels, to stdout. Diagnostics of the platform itself
// (a missing image, a font fallback, an unknown scene) go to stderr through diagnostic().
// Tests read both back.
class Console {
 public:
  Console(std::ostream& out, std::ostream& err) : out_(&out), err_(&err) {}

  void print(const std::string& line);
  void diagnostic(const std::string& line);

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& diagnostics() const { return diagnostics_; }
  // Extra observer (the headless driver interleaves scene lines with these).
  void onLine(std::function<void(const std::string&)> cb) { observer_ = std::move(cb); }

 private:
  std::ostream* out_;
  std::ostream* err_;
  std::vector<std::string> lines_;
  std::vector<std::string> diagnostics_;
  std::function<void(const std::string&)> observer_;
};

}  // namespace platform
