#pragma once

#include <cstddef>
#include <string>

namespace platform {

// Walks JSON text without parsing it, calling fn(i) for each byte outside string literals
// (quotes excluded). fn returns the index of the last byte it took in; returning text.size()
// ends the walk.
template <class Fn>
void scanOutsideStrings(const std::string& text, Fn fn) {
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else {
      i = fn(i);
    }
  }
}

}  // namespace platform
