/*
 * Loads a JSON object of named values and hands them out by type, turning each problem into one
 * readable line. fromFile reads the text through readRegularFile, parses it and passes the object
 * to fromJson, then records the path so that later complaints can name the file. The typed readers
 * look a name up in values_, and on a missing or ill-typed value call complain and return nullopt.
 * complain and reportUnknown share the set of names already complained about, so whichever speaks
 * first about a name silences the other.
 */
#include "platform/services/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/services/JsonText.h"
#include "platform/services/RegularFile.h"

namespace platform {

namespace {

std::string positionOf(const std::string& text, std::size_t byte) {
  std::size_t line = 1;
  std::size_t column = 1;
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the first number too large for a double starts, outside strings; npos when none.
std::size_t hugeNumberAt(const std::string& text) {
  std::size_t found = std::string::npos;
  scanOutsideStrings(text, [&](std::size_t i) {
    if (text[i] != '-' && (text[i] < '0' || text[i] > '9')) return i;
    std::size_t end = i;
    while (end < text.size() && std::strchr("0123456789+-.eE", text[end]) != nullptr) ++end;
    // strtod gives infinity for a number beyond the range of a double: 1e999 is the one looked
    // for, while 1e308 is finite and the scan goes on from its last character.
    if (std::isfinite(std::strtod(text.substr(i, end - i).c_str(), nullptr))) return end - 1;
    found = i;
    return text.size();
  });
  return found;
}

}  // namespace

std::optional<Settings> Settings::fromFile(const std::filesystem::path& file, LoadError* error) {
  auto fail = [&](const std::string& problem) -> std::optional<Settings> {
    if (error) error->message = "settings file " + file.string() + " " + problem;
    return std::nullopt;
  };
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined is also reported as not
  // existing.
  if (!std::filesystem::exists(file, ec)) return fail("does not exist");
  std::string why;
  const auto text = readRegularFile(file, maxFileBytes, &why);
  if (!text) return fail(why);
  nlohmann::json values;
  try {
    values = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    // Not the parser's own message: it quotes the text last read, which may be a secret.
    return fail("is not valid JSON (" + positionOf(*text, e.byte) + ")");
  } catch (const nlohmann::json::exception&) {
    // A number that overflows is thrown as an exception without a byte position, so the text is
    // searched again to find it. The index found counts from 0, hence the + 1 for positionOf.
    const std::size_t at = hugeNumberAt(*text);
    if (at == std::string::npos) return fail("cannot be used");
    return fail("holds a number too large to use (" + positionOf(*text, at + 1) + ")");
  }
  if (!values.is_object()) {
    return fail(std::string("must hold one JSON object, not ") + values.type_name());
  }
  Settings s = fromJson(std::move(values));
  s.source_ = file;
  return s;
}

Settings Settings::fromJson(nlohmann::json object) {
  Settings s;
  // Anything but an object is dropped and values_ stays an empty object, so lookups still work and
  // each read reports its setting as missing.
  if (object.is_object()) s.values_ = std::move(object);
  return s;
}

bool Settings::has(const std::string& name) const {
  return values_.contains(name);
}

void Settings::complain(const std::string& name, const std::string& what) const {
  // Keyed by name alone: a second, different problem with the same name stays silent too.
  if (!complained_.insert(name).second) return;
  std::string line = "setting \"" + name + "\" " + what;
  if (!source_.empty()) line += " (in " + source_.string() + ")";
  if (sink_) {
    sink_(line);
  } else {
    std::cerr << line << std::endl;
  }
}

void Settings::reportUnknown(const std::vector<std::string>& known) const {
  const std::set<std::string> names(known.begin(), known.end());
  for (const auto& [name, value] : values_.items()) {
    if (names.count(name) > 0) continue;
    // The dot belongs to the prefix, so that a known "ab.c" does not make "a" look like a nested
    // group.
    const std::string prefix = name + ".";
    const bool isPrefix = std::any_of(known.begin(), known.end(),
                                      [&](const std::string& k) { return k.starts_with(prefix); });
    if (!value.is_object() || !isPrefix) {
      complain(name, "is not one the app reads; ignored");
      continue;
    }
    std::string flat;
    for (const auto& [inner, innerValue] : value.items()) {
      flat += std::string(flat.empty() ? "" : ", ") + "\"" + prefix + inner + "\"";
    }
    // Only names are listed, never the values, which may be secret. With "a.b" known, a file
    // holding b inside an object a is told to write "a.b" at the top level.
    complain(name, "is not one the app reads; ignored: settings are not nested, write " +
                       (flat.empty() ? std::string("its values") : flat) + " at the top level");
  }
}

std::optional<std::string> Settings::string(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    complain(name, "is missing");
    return std::nullopt;
  }
  if (!it->is_string()) {
    complain(name, "must be a string");
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::optional<double> Settings::number(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    complain(name, "is missing");
    return std::nullopt;
  }
  // Integers count as numbers too: 5 is returned as 5.0.
  if (!it->is_number()) {
    complain(name, "must be a number");
    return std::nullopt;
  }
  return it->get<double>();
}

std::optional<double> Settings::number(const std::string& name, double max) const {
  const auto value = number(name);
  if (!value) return std::nullopt;
  // Only the upper bound is checked, so negative values pass. The cast prints a limit of 3600000
  // without decimals, and would drop a fraction from max.
  if (*value > max) {
    complain(name, "must be at most " + std::to_string(static_cast<long long>(max)));
    return std::nullopt;
  }
  return value;
}

std::optional<bool> Settings::boolean(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    complain(name, "is missing");
    return std::nullopt;
  }
  if (!it->is_boolean()) {
    complain(name, "must be true or false");
    return std::nullopt;
  }
  return it->get<bool>();
}

}  // namespace platform
