/*
 * Wires a runtime to fake resources and null services, so a test moves time and input by hand and
 * reads console output from strings.
 */
#pragma once

#include <filesystem>
#include <sstream>

#include "platform/Runtime.h"
#include "platform/services/NullServices.h"
#include "support/FakeResources.h"

namespace testing_support {

// A runtime on a fake screen with do-nothing services; console output is kept in memory.
struct TestRuntime {
  explicit TestRuntime(int pixelWidth = 768, int pixelHeight = 1024)
      : runtime(platform::ScreenMetrics::forPixels(pixelWidth, pixelHeight),
                platform::Services{resources, console, store, settings, urls, ads, rewarded}) {}

  void tap(platform::Vec2 p, int id = 1) {
    runtime.input().touchBegan(id, p);
    runtime.input().touchEnded(id, p);
  }

  FakeResources resources;
  std::ostringstream out;
  std::ostringstream err;
  platform::Console console{out, err};
  platform::JsonStore store{std::filesystem::temp_directory_path() / "orvanta-platform-tests"};
  platform::Settings settings;
  platform::NullUrlOpener urls;
  platform::NullAdService ads;
  platform::NullRewardedVideoService rewarded;
  // Stays the last member: members are built in declaration order, so what its constructor is
  // given already exists, and it is destroyed before them.
  platform::Runtime runtime;
};

}  // namespace testing_support
