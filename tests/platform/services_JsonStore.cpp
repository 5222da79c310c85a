/*
 * Drives a JSON file store against real files in a temporary folder and checks both its answers
 * and what is left on disk. Loads are sorted into absent, loaded and unusable, with a reason for
 * the last. Saves are checked for leaving the old content whole when they fail and for following a
 * symlink. The other tests cover the side files: leftovers of broken saves, kept copies and files
 * set aside. One test changes process-wide limits and another the environment, and both put the
 * old state back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/JsonStore.h"
#include "support/Files.h"

namespace fs = std::filesystem;
using platform::JsonStore;

namespace {

// Gives each test an empty folder of its own, named after the process and the test, and removes it
// afterwards.
class JsonStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("orvanta-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, and process ids come round again, so old
    // content may be waiting here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string read(const fs::path& path) { return testing_support::readFile(path); }
  // Counts direct entries of whatever kind, folders included, so a stray temporary file shows up
  // as one too many.
  int entries() {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
    return n;
  }

  fs::path dir_;
};

TEST_F(JsonStoreTest, LoadTellsAbsentFromAnObjectFromAnUnusableFile) {
  JsonStore store(dir_);
  EXPECT_TRUE(std::holds_alternative<JsonStore::Absent>(store.load("user.json")));

  write("user.json", R"({"zeta": 1, "alpha": {"b": true}})");
  auto loaded = store.load("user.json");
  ASSERT_TRUE(std::holds_alternative<JsonStore::Loaded>(loaded));
  const auto& table = std::get<JsonStore::Loaded>(loaded).table;
  EXPECT_EQ(table.begin().key(), "zeta") << "member order is kept";
  EXPECT_EQ(table["alpha"]["b"], true);

  struct Case {
    std::string text;
    std::string reasonMentions;
  };
  // The first two are valid JSON of the wrong kind, and the reason names the kind found. The rest,
  // the empty file among them, do not parse at all.
  for (const Case& c : {Case{"[1, 2]", "array"}, Case{"42", "number"}, Case{"{\"a\": ", "JSON"},
                        Case{"", "JSON"}, Case{"not json at all", "JSON"}}) {
    write("user.json", c.text);
    auto result = store.load("user.json");
    ASSERT_TRUE(std::holds_alternative<JsonStore::Unusable>(result)) << c.text;
    EXPECT_NE(std::get<JsonStore::Unusable>(result).reason.find(c.reasonMentions),
              std::string::npos)
        << std::get<JsonStore::Unusable>(result).reason;
  }

  fs::create_directories(dir_ / "dir.json");
  EXPECT_TRUE(std::holds_alternative<JsonStore::Unusable>(store.load("dir.json")));
}

TEST_F(JsonStoreTest, HostileFilesAreUnusableAndNeverBlockCrashOrExhaustMemory) {
  JsonStore store(dir_);
  // The outer object is itself one level, so depth - 1 arrays go inside it: nested(3) gives {"a":
  // [[]]}. A depth of 0 would wrap around, as the count is unsigned.
  const auto nested = [](std::size_t depth) {
    return "{\"a\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  struct Case {
    std::string what;
    std::function<void()> make;
    std::string reasonMentions;
  };
  // The last two cases would hang a plain read: opening a FIFO waits for a writer, and /dev/zero
  // has no end. The store has to look at the kind of file before it reads.
  const std::vector<Case> cases = {
      {"a number out of range", [&] { write("user.json", R"({"points": 5e999})"); }, "5e999"},
      {"an array with a huge number", [&] { write("user.json", "[1, 2, 1e999, ]"); }, "1e999"},
      {"nested one level too deep", [&] { write("user.json", nested(JsonStore::maxDepth + 1)); },
       "nested deeper"},
      {"nested 50,000 deep", [&] { write("user.json", nested(50000)); }, "nested deeper"},
      {"a string of brackets is no nesting", [&] { write("user.json", "\"[[[[\""); }, "string"},
      {"larger than the limit",
       [&] {
         // The padding alone fills the limit, and the 11 characters around it push the file over.
         write("user.json", "{\"pad\": \"" + std::string(JsonStore::maxFileBytes, ' ') + "\"}");
       },
       "larger than"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo((dir_ / "user.json").c_str(), 0600), 0); },
       "not a regular file"},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", dir_ / "user.json"); },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    // This removes the FIFO or the link itself, not what the link names. The next case needs the
    // name free, since mkfifo and create_symlink fail on an existing one.
    fs::remove(dir_ / "user.json");
    c.make();
    auto result = store.load("user.json");
    ASSERT_TRUE(std::holds_alternative<JsonStore::Unusable>(result)) << c.what;
    const std::string& reason = std::get<JsonStore::Unusable>(result).reason;
    EXPECT_NE(reason.find(c.reasonMentions), std::string::npos) << c.what << ": " << reason;
  }

  fs::remove(dir_ / "user.json");
  // With the case one level deeper above, this pins the limit from both sides.
  write("user.json", nested(JsonStore::maxDepth));
  EXPECT_TRUE(std::holds_alternative<JsonStore::Loaded>(store.load("user.json")))
      << "the limit itself is usable";
}

TEST_F(JsonStoreTest, ADeepMemberIsSavedWithoutIndentationGrowth) {
  JsonStore store(dir_);
  // These arrays plus the enclosing object come to exactly maxDepth levels, the deepest text that
  // load accepts.
  const std::size_t depth = JsonStore::maxDepth - 1;
  const std::string text =
      "{\"points\": 5, \"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
  write("user.json", text);
  auto loaded = store.load("user.json");
  ASSERT_TRUE(std::holds_alternative<JsonStore::Loaded>(loaded));
  const auto& table = std::get<JsonStore::Loaded>(loaded).table;
  ASSERT_TRUE(store.save(table, "user.json"));
  const std::string saved = read(dir_ / "user.json");
  // The 32 spare characters cover line breaks and indentation for the two top members. Indenting
  // each nested level as well would add white space that grows with the square of the depth.
  EXPECT_LT(saved.size(), text.size() + 32) << saved;
  EXPECT_EQ(nlohmann::ordered_json::parse(saved), table);
  EXPECT_EQ(saved.substr(0, 16), "{\n  \"points\": 5,") << "one member a line";
}

TEST_F(JsonStoreTest, ASymlinkedFileIsSavedIntoTheFileItNames) {
  fs::create_directories(dir_ / "elsewhere");
  std::ofstream(dir_ / "elsewhere" / "real.json") << R"({"points": 1})";
  JsonStore store(dir_ / "data");
  fs::create_directories(dir_ / "data");
  // A relative link target is resolved from the folder that holds the link, here data, and not
  // from the working directory.
  fs::create_symlink("../elsewhere/real.json", dir_ / "data" / "user.json");

  ASSERT_TRUE(store.save({{"points", 2}}, "user.json"));
  // Renaming a new file onto the link's own path would put a regular file in its place and leave
  // the real one stale.
  EXPECT_TRUE(fs::is_symlink(dir_ / "data" / "user.json")) << "the link stays a link";
  EXPECT_EQ(nlohmann::json::parse(read(dir_ / "elsewhere" / "real.json"))["points"], 2);
  auto loaded = store.load("user.json");
  ASSERT_TRUE(std::holds_alternative<JsonStore::Loaded>(loaded));
  EXPECT_EQ(std::get<JsonStore::Loaded>(loaded).table["points"], 2);
}

TEST_F(JsonStoreTest, OnlyTheTemporaryFilesOfInterruptedSavesAreRemoved) {
  JsonStore store(dir_);
  write("user.json", "{}");
  write("user.json.tmp-123", "{\"poi");
  write("user.json.tmp-45678", "");
  write("user.json.tmp-12a", "not ours");
  write("other.json.tmp-123", "not ours");
  write("user.json.unusable-20260101-000000", "kept aside");
  fs::create_directories(dir_ / "user.json.tmp-9");
  // The two files whose suffix after "tmp-" is all digits go. A suffix with a letter, another base
  // name, a file set aside and a folder with a matching name all stay.
  EXPECT_EQ(store.removeTemporaries("user.json"), 2);
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"user.json", "user.json.tmp-12a", "other.json.tmp-123",
                                         "user.json.unusable-20260101-000000", "user.json.tmp-9"}));
}

TEST_F(JsonStoreTest, AKeptCopyHoldsTheOldContentAfterTheSaveReplacesIt) {
  JsonStore store(dir_);
  const std::string old = R"({"points": "1000"})";
  write("user.json", old);
  // The copy has to be made before the save; its content is compared only after the save has
  // replaced the original.
  const fs::path copy = store.keepCopy("user.json", "before-save");
  ASSERT_FALSE(copy.empty());
  ASSERT_TRUE(store.save({{"points", 25}}, "user.json"));
  EXPECT_EQ(read(copy), old);
  EXPECT_EQ(nlohmann::json::parse(read(dir_ / "user.json"))["points"], 25);
}

TEST_F(JsonStoreTest, ASaveReplacesTheFileCreatesTheDirectoryAndLeavesNoTemporaryFile) {
  // Neither folder level exists yet, so the first save must create both, while the second one
  // meets an existing file.
  JsonStore store(dir_ / "nested" / "app");
  nlohmann::ordered_json table = {{"points", 5}, {"b", "x"}};
  std::string error;
  ASSERT_TRUE(store.save(table, "user.json", &error)) << error;
  table["points"] = 7;
  ASSERT_TRUE(store.save(table, "user.json", &error)) << error;

  auto loaded = store.load("user.json");
  ASSERT_TRUE(std::holds_alternative<JsonStore::Loaded>(loaded));
  EXPECT_EQ(std::get<JsonStore::Loaded>(loaded).table, table);
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_ / "nested" / "app")) {
    ++files;
    EXPECT_EQ(e.path().filename(), "user.json");
  }
  EXPECT_EQ(files, 1);
}

// The store gives a file it read or wrote before without parsing it again: a change by another
// program, even one that keeps the size, must still be seen.
TEST_F(JsonStoreTest, AFileRewrittenSinceItWasSavedOrLoadedIsReadAnew) {
  JsonStore store(dir_);
  const auto points = [&] {
    auto loaded = store.load("user.json");
    EXPECT_TRUE(std::holds_alternative<JsonStore::Loaded>(loaded));
    // The fallback of -1 makes a missing member fail the comparison instead of throwing.
    return std::get<JsonStore::Loaded>(loaded).table.value("points", -1);
  };
  ASSERT_TRUE(store.save({{"points", 2}}, "user.json"));
  std::string text = read(dir_ / "user.json");
  // Swapping one digit keeps the length, so the file size cannot give the change away. The value
  // is the first '2' in the text.
  text[text.find('2')] = '3';
  write("user.json", text);
  EXPECT_EQ(points(), 3) << "after a save";
  text[text.find('3')] = '4';
  write("user.json", text);
  EXPECT_EQ(points(), 4) << "after a load";
}

TEST_F(JsonStoreTest, ASaveInterruptedWhileWritingLeavesTheOldFileWhole) {
  JsonStore store(dir_);
  const std::string old = R"({"points": 10})";
  write("user.json", old);
  // At 64 KiB of padding the text is far beyond the 4096 bytes allowed below, so the write is cut
  // off after it has begun.
  nlohmann::ordered_json big = {{"points", 20}, {"padding", std::string(64 * 1024, 'x')}};

  // A file-size limit makes the write fail half way, as a full disk would.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process. When it is ignored, the write returns an error that the
  // store can report.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
  // again.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  bool saved_ok = store.save(big, "user.json", &error);
  // The limit is lifted before the checks, since it holds for each file the process writes,
  // including one that receives the test output.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved_ok);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(read(dir_ / "user.json"), old);
  EXPECT_EQ(entries(), 1) << "the temporary file is removed";
}

// Two obstacles are tried: a folder that occupies the temporary file's name, and a regular file
// where a parent folder is needed. Each must give a message and leave the existing content alone.
TEST_F(JsonStoreTest, ASaveThatCannotStartFailsWithAMessageAndTouchesNothing) {
  JsonStore store(dir_);
  const std::string old = R"({"points": 10})";
  write("user.json", old);
  // Something already sits where the temporary file would go.
  fs::create_directories(dir_ / ("user.json.tmp-" + std::to_string(::getpid())));
  std::string error;
  EXPECT_FALSE(store.save({{"points", 1}}, "user.json", &error));
  EXPECT_NE(error.find("user.json"), std::string::npos) << error;
  EXPECT_EQ(read(dir_ / "user.json"), old);

  write("plainfile", "x");
  JsonStore underAFile(dir_ / "plainfile" / "app");
  error.clear();
  EXPECT_FALSE(underAFile.save({{"points", 1}}, "user.json", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(read(dir_ / "plainfile"), "x");
}

TEST_F(JsonStoreTest, SetAsideKeepsEveryCopyUnderANewNameAndNeverOverwrites) {
  JsonStore store(dir_);
  std::set<fs::path> asides;
  // The rounds follow each other at once, so names built from the time alone could collide. Each
  // file carries its own text, which shows that no aside was overwritten.
  for (const std::string text : {"first [", "second [", "third ["}) {
    write("user.json", text);
    fs::path aside = store.setAside("user.json", "unusable");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), dir_);
    EXPECT_EQ(aside.filename().string().rfind("user.json.unusable-", 0), 0u) << aside;
    EXPECT_EQ(read(aside), text);
    asides.insert(aside);
  }
  EXPECT_EQ(asides.size(), 3u);
  // Setting aside moves the file rather than copying it, so the original name is free again.
  EXPECT_FALSE(fs::exists(dir_ / "user.json"));
  for (const auto& a : asides) EXPECT_TRUE(fs::exists(a));
}

TEST(JsonStoreDirectory, DefaultsToTheXdgDataHomeWhenAbsoluteElseHomeLocalShare) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // The values are copied because setenv and unsetenv may invalidate the pointers getenv returned.
  // The optional also keeps an unset variable apart from an empty one.
  std::optional<std::string> xdg = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  std::optional<std::string> home =
      savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
  setenv("HOME", "/home/student", 1);

  struct Case {
    std::optional<std::string> xdg;
    fs::path expected;
  };
  // Only an absolute value is taken. A relative, empty or unset one falls back to the folder under
  // HOME.
  for (const Case& c :
       {Case{"/data/xdg", "/data/xdg/App"}, Case{"relative/xdg", "/home/student/.local/share/App"},
        Case{"", "/home/student/.local/share/App"},
        Case{std::nullopt, "/home/student/.local/share/App"}}) {
    if (c.xdg) {
      setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(JsonStore::defaultDirectory("App"), c.expected) << c.xdg.value_or("(unset)");
  }

  // Later tests in this process see the same environment, so a variable that was unset is unset
  // again, not left empty.
  if (xdg)
    setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  if (home)
    setenv("HOME", home->c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
