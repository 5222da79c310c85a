#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/Resources.h"

namespace testing_support {

// Fixed-width text and a table of image sizes, so that layout in tests is plain arithmetic:
// every character is 0.5 * size wide, a line is 1.2 * size high; an image not in the table is
// "missing" and 100 x 100.
class FakeResources : public platform::Resources {
 public:
  std::map<std::string, platform::Size> images;
  std::vector<std::string> asked;  // every image path asked for, in order

  ImageInfo image(const std::string& path) override {
    asked.push_back(path);
    auto it = images.find(path);
    if (it == images.end()) return ImageInfo{{100, 100}, true, true, "no such file"};
    return ImageInfo{it->second, false, true, {}};
  }

  platform::Size measure(const platform::Font&, double size, const std::string& text) override {
    return {0.5 * size * static_cast<double>(text.size()), 1.2 * size};
  }

  std::vector<std::string> wrap(const platform::Font& font, double size, const std::string& text,
                                double width) override {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t end = text.find(' ', i);
      if (end == std::string::npos) end = text.size();
      const std::string word = text.substr(i, end - i);
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && measure(font, size, candidate).width > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      i = end + 1;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
  }

  double lineHeight(const platform::Font&, double size) override { return 1.2 * size; }
};

}  // namespace testing_support
