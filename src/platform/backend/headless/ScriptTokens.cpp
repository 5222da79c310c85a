/*
 * Walks a script line once from left to right, collecting one quoted or bare word at a time, and
 * throws DriverError on bad quoting instead of returning some of the words.
 */
#include "platform/backend/headless/ScriptTokens.h"

#include "platform/backend/headless/Driver.h"

namespace platform::headless {

std::vector<std::string> tokenizeScriptLine(const std::string& line) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Before any other character a backslash is kept as it stands.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else {
          word += c;
        }
      }
      if (!closed) throw DriverError("unclosed quote");
      if (i < line.size() && !blank(line[i])) throw DriverError("text after a closing quote");
    } else {
      while (i < line.size() && !blank(line[i])) word += line[i++];
    }
    // An empty pair of quotes still adds a word, the empty one.
    tokens.push_back(std::move(word));
  }
  return tokens;
}

}  // namespace platform::headless
