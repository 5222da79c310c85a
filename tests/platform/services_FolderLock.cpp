/*
 * Takes the lock on a folder twice in one process and checks that the second try is refused while
 * the first holder lives, and that a folder that cannot be created reports a different failure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/FolderLock.h"

namespace fs = std::filesystem;
using platform::FolderLock;

namespace {

TEST(FolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  // The process id keeps test runs going on at the same time apart.
  const fs::path root = fs::temp_directory_path() / ("orvanta-lock-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path folder = root / "new" / "data";
  {
    auto first = FolderLock::acquire(folder, nullptr);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(fs::is_directory(folder)) << "a missing folder is created";

    FolderLock::Error error;
    EXPECT_FALSE(FolderLock::acquire(folder, &error).has_value());
    EXPECT_EQ(error.failure, FolderLock::Failure::heldElsewhere);
    EXPECT_NE(error.message.find(folder.string()), std::string::npos) << error.message;
  }
  EXPECT_TRUE(FolderLock::acquire(folder, nullptr).has_value()) << "released with its holder";

  // A regular file cannot have a folder beneath it, so creation itself must fail.
  std::ofstream(root / "file") << "x";
  FolderLock::Error error;
  EXPECT_FALSE(FolderLock::acquire(root / "file" / "data", &error).has_value());
  EXPECT_EQ(error.failure, FolderLock::Failure::unavailable);
  fs::remove_all(root);
}

}  // namespace
