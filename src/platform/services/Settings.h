#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Settings from one JSON file: an object of named values. Reading a missing or malformed
// setting gives nullopt and writes one clear stderr line that names it (once per name). A
// setting marked secret is never printed: messages name it but never show its value.
class Settings {
 public:
  struct LoadError {
    std::string message;
  };
  // No settings file comes near; a larger one is a mistake, not settings.
  static constexpr std::size_t maxFileBytes = 1024 * 1024;

  // Fails (message set) when the file is not a regular file of at most maxFileBytes, cannot be
  // read or is not a JSON object.
  static std::optional<Settings> fromFile(const std::filesystem::path& file, LoadError* error);
  static Settings fromJson(nlohmann::json object);

  void markSecret(const std::string& name) { secrets_.insert(name); }
  bool isSecret(const std::string& name) const { return secrets_.count(name) > 0; }
  bool has(const std::string& name) const;

  // A string setting; nullopt (and one stderr line) when absent or not a string.
  std::optional<std::string> string(const std::string& name) const;
  std::optional<double> number(const std::string& name) const;
  // As number, and a value above max is malformed too.
  std::optional<double> number(const std::string& name, double max) const;
  std::optional<bool> boolean(const std::string& name) const;

  // Writes one line for each name in the file that is not in `known`, naming it and the file;
  // nothing reads it, so a mistyped name would otherwise go unnoticed. Names are not nested: an
  // object under "a", where "a.b" is known, is such a name too, and its line says how to write
  // its values.
  void reportUnknown(const std::vector<std::string>& known) const;

  const std::filesystem::path& source() const { return source_; }
  // Where the complaints go; std::cerr by default (the app routes them to its console's
  // diagnostics).
  void setDiagnostics(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

 private:
  void complain(const std::string& name, const std::string& what) const;
  nlohmann::json values_ = nlohmann::json::object();
  std::set<std::string> secrets_;
  std::filesystem::path source_;
  mutable std::set<std::string> complained_;
  std::function<void(const std::string&)> sink_;
};

}  // namespace platform
