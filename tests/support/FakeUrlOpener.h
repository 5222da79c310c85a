/*
 * Records the addresses it is asked to open, in call order and with repeats, and opens none of
 * them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace testing_support {

class FakeUrlOpener : public platform::UrlOpener {
 public:
  void open(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace testing_support
