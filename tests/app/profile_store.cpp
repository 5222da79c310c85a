/*
 * Checks how a student's profile is read, changed and written to user.json, and what happens when
 * that file or its folder cannot be used. UserProfile holds the JSON in memory; ProfileStore loads
 * and saves it through a JsonStore, reports trouble on a console and, once attached to a loop,
 * retries a failed save by itself. The fixture gives each store test an empty folder of its own,
 * where the test plants files and reads the results back from disk. A regular file placed where a
 * folder should be makes saves fail until the test removes it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/shared/ProfileStore.h"
#include "app/shared/UserProfile.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"
#include "support/Files.h"

namespace fs = std::filesystem;
using app::ProfileStore;
using app::UserProfile;
using nlohmann::ordered_json;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

class ProfileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time in separate folders.
    // Whatever an earlier run left under the same name is removed first, since several tests count
    // the files they find.
    root_ = fs::temp_directory_path() /
            ("orvanta-profile-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Looks at one level only, and directory_iterator promises no order, so callers count the files
  // or pick them by name.
  std::vector<fs::path> filesIn(const fs::path& dir) const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
    return out;
  }

  fs::path root_;
  // The streams must stay declared before the console, which is built from them.
  std::ostringstream out_, err_;
  platform::Console console_{out_, err_};
};

TEST(UserProfileTest, ANewProfileHoldsPoints500ThenTheSeventeenFlagsFalseInOrder) {
  const auto json = UserProfile::created().json();
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  std::vector<std::string> expected{"points"};
  for (auto f : UserProfile::unlockFlags) expected.emplace_back(f);
  expected.emplace_back(UserProfile::welcomeFlag);
  EXPECT_EQ(keys, expected);
  // Comparing the dumped text shows that the points are stored as a whole number; a 500.0 would
  // equal 500 as a value but print differently.
  EXPECT_EQ(json["points"].dump(), "500");
  for (auto it = std::next(json.begin()); it != json.end(); ++it) EXPECT_EQ(*it, false) << it.key();
}

TEST(UserProfileTest, AProfileLackingFieldsReadsNeutralValuesAndGainsAMemberOnlyWhenSet) {
  auto p = UserProfile::fromJson(
      ordered_json::parse(R"({"points": "lots", "isWorkEnabled": 1, "isNovelsEnabled": true})"));
  EXPECT_EQ(p.points(), 0) << "a points member that is not a number";
  EXPECT_FALSE(p.flag("isWorkEnabled")) << "only the literal true counts";
  EXPECT_TRUE(p.flag("isNovelsEnabled"));
  EXPECT_FALSE(p.flag(UserProfile::welcomeFlag));
  EXPECT_FALSE(p.has(UserProfile::welcomeFlag));

  p.setFlag(UserProfile::welcomeFlag, true);
  p.setPoints(25);
  EXPECT_EQ(
      p.json().dump(),
      R"({"points":25,"isWorkEnabled":1,"isNovelsEnabled":true,"isWelcomeScreenEnabled":true})")
      << "points replaced in place as a whole number, the flag added at the end";
}

TEST(UserProfileTest, ATotalThatIsNotAFiniteNumberIsRefusedAndThePointsStay) {
  auto p = UserProfile::created();
  // The last value overflows to infinity while it is computed, as a sum of very large totals
  // could. The same profile goes through the whole loop, so a single accepted value would also
  // spoil the checks after it.
  for (double bad :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 1e308 * 10}) {
    EXPECT_FALSE(p.setPoints(bad)) << bad;
    EXPECT_EQ(p.json()["points"].dump(), "500");
  }
  EXPECT_TRUE(p.setPoints(1e308));
  EXPECT_EQ(p.points(), 1e308);
}

TEST(UserProfileTest, PointsAreShownAsPlainDecimalNumbers) {
  const std::vector<std::pair<double, std::string>> cases = {
      {500, "500"},
      {0, "0"},
      {-5, "-5"},
      {502.5, "502.5"},
      {0.1, "0.1"},
      {1e15, "1000000000000000"},
      {123456.789, "123456.789"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(app::formatPoints(value), text) << value;
  EXPECT_EQ(app::pointsText(525), "Points:525");
}

TEST_F(ProfileStoreTest, AnAbsentFileGivesNothingAndWritesNothing) {
  platform::JsonStore store(root_);
  ProfileStore profiles(store, console_);
  EXPECT_FALSE(profiles.load().has_value());
  EXPECT_FALSE(profiles.reload().has_value());
  EXPECT_TRUE(filesIn(root_).empty());
  EXPECT_TRUE(console_.diagnostics().empty());
}

TEST_F(ProfileStoreTest, AMemberTheAppDoesNotKnowIsKeptThroughEverySave) {
  writeFile(root_ / "user.json",
            R"({"theme": {"dark": true}, "points": 120, "isWorkEnabled": true})");
  platform::JsonStore store(root_);
  ProfileStore profiles(store, console_);
  auto p = profiles.load();
  ASSERT_TRUE(p.has_value());
  p->setPoints(20);
  p->setFlag("isSolEnabled", true);
  ASSERT_TRUE(profiles.save(*p));
  EXPECT_EQ(ordered_json::parse(readFile(root_ / "user.json")).dump(),
            R"({"theme":{"dark":true},"points":20,"isWorkEnabled":true,"isSolEnabled":true})");
}

TEST_F(ProfileStoreTest, AnUnusableFileIsKeptAsideWithItsBytesAndReportedOnce) {
  // The second and fourth texts are valid JSON but not objects, so parsing alone does not make a
  // file usable as a profile.
  const std::vector<std::string> contents = {"{\"points\": 500,", "[1, 2]", "", "\"points\""};
  for (const auto& text : contents) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    std::ostringstream out, err;
    platform::Console console(out, err);
    writeFile(root_ / "user.json", text);
    platform::JsonStore store(root_);
    ProfileStore profiles(store, console);

    EXPECT_FALSE(profiles.load().has_value()) << text;
    // One file under another name means that the original was moved and not copied, which leaves
    // the name user.json free.
    const auto files = filesIn(root_);
    ASSERT_EQ(files.size(), 1u) << text;
    EXPECT_NE(files[0].filename(), "user.json");
    EXPECT_EQ(files[0].parent_path(), root_) << "kept beside the original";
    EXPECT_EQ(readFile(files[0]), text) << "nothing of it is lost";
    ASSERT_EQ(console.diagnostics().size(), 1u) << text;
    EXPECT_NE(console.diagnostics()[0].find(files[0].string()), std::string::npos)
        << "the line says where: " << console.diagnostics()[0];
  }
}

TEST_F(ProfileStoreTest, AHostileFileIsKeptAsideWithOneLineAndANewProfileStarts) {
  struct Case {
    std::string what;
    std::function<void(const fs::path&)> make;
  };
  // Turns a text into a function that writes it. The inner lambda captures the text by value,
  // because it runs long after this call has returned.
  const auto text = [](std::string t) { return [t](const fs::path& p) { writeFile(p, t); }; };
  // The first two hold numbers beyond the range of a double, and the next two are extreme in depth
  // and size. The last two are not regular files: opening a FIFO to read normally blocks until a
  // writer comes, and /dev/zero never ends, so a load that simply read to the end would hang here.
  const std::vector<Case> cases = {
      {"points out of range", text(R"({"points": 5e999})")},
      {"a huge number in an array", text("[1, 2, 1e999, ]")},
      {"a member nested 1,000 deep",
       text(R"({"points": 5, "x": )" + std::string(1000, '[') + std::string(1000, ']') + "}")},
      {"a 2 MB profile",
       text(R"({"points": 5, "pad": ")" + std::string(2 * 1024 * 1024, 'x') + "\"}")},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    std::ostringstream out, err;
    platform::Console console(out, err);
    c.make(root_ / "user.json");
    platform::JsonStore store(root_);
    ProfileStore profiles(store, console);

    EXPECT_FALSE(profiles.load().has_value()) << c.what;
    EXPECT_EQ(console.diagnostics().size(), 1u) << c.what;
    const auto files = filesIn(root_);
    ASSERT_EQ(files.size(), 1u) << c.what;
    EXPECT_NE(files[0].filename(), "user.json") << c.what << ": kept aside";
    EXPECT_TRUE(profiles.save(UserProfile::created())) << c.what;
    EXPECT_EQ(profiles.load()->points(), 500) << c.what;
  }
}

TEST_F(ProfileStoreTest, AFileThatBecameUnusableDuringTheRunIsKeptAsideBeforeTheNextSave) {
  writeFile(root_ / "user.json", R"({"points": 900, "theme": "dark"})");
  platform::JsonStore store(root_);
  ProfileStore profiles(store, console_);
  auto p = profiles.load();
  ASSERT_TRUE(p.has_value());
  const std::string broken = R"({"points": 9)";  // another program, stopped half way
  writeFile(root_ / "user.json", broken);

  // The profile in memory still holds what was loaded, theme included, so saving it restores a
  // whole file. The first save finds the broken text and sets it aside; the second finds the
  // store's own good file and must not make another copy.
  p->setPoints(800);
  ASSERT_TRUE(profiles.save(*p));
  p->setPoints(700);
  ASSERT_TRUE(profiles.save(*p));
  std::vector<fs::path> kept;
  for (const auto& f : filesIn(root_)) {
    if (f.filename() != "user.json") kept.push_back(f);
  }
  ASSERT_EQ(kept.size(), 1u) << "kept once, before the first save";
  // rfind with position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(kept[0].filename().string().rfind("user.json.unusable-", 0), 0u) << kept[0];
  EXPECT_EQ(readFile(kept[0]), broken);
  EXPECT_EQ(ordered_json::parse(readFile(root_ / "user.json")).dump(),
            R"({"points":700,"theme":"dark"})");
  ASSERT_EQ(console_.diagnostics().size(), 1u);
  EXPECT_NE(console_.diagnostics()[0].find(kept[0].string()), std::string::npos)
      << console_.diagnostics()[0];
}

TEST_F(ProfileStoreTest, AValueOfTheWrongTypeIsKeptAsideBeforeTheFirstSaveThatReplacesIt) {
  const std::string stored = R"({"points": "1000", "isWorkEnabled": "yes", "isSolEnabled": true})";
  writeFile(root_ / "user.json", stored);
  platform::JsonStore store(root_);
  ProfileStore profiles(store, console_);
  auto p = profiles.load();
  ASSERT_TRUE(p.has_value());

  // This adds a member and leaves the odd values alone. They go back to disk unchanged, so the
  // save loses nothing that a copy would have to keep.
  p->setFlag(UserProfile::welcomeFlag, true);
  ASSERT_TRUE(profiles.save(*p));
  EXPECT_EQ(filesIn(root_).size(), 1u) << "the odd values are saved as they were: no copy";

  // The text "1000" reads as 0 points, so the two additions give 25 and then 50, not 1025 and
  // 1050. The first of these saves overwrites the text and needs the copy; the second replaces a
  // plain number.
  p->setPoints(p->points() + 25);
  ASSERT_TRUE(profiles.save(*p));
  p->setPoints(p->points() + 25);
  ASSERT_TRUE(profiles.save(*p));
  std::vector<fs::path> copies;
  for (const auto& f : filesIn(root_)) {
    if (f.filename() != "user.json") copies.push_back(f);
  }
  ASSERT_EQ(copies.size(), 1u) << "one copy, before the first save over \"1000\"";
  EXPECT_EQ(ordered_json::parse(readFile(copies[0]))["points"], "1000");
  EXPECT_EQ(ordered_json::parse(readFile(root_ / "user.json"))["points"], 50);
  EXPECT_EQ(console_.diagnostics().size(), 1u) << "the line says where the copy is";
}

TEST_F(ProfileStoreTest, AFileRemovedDuringTheRunIsSavedAgainThoughItHeldValuesOfTheWrongType) {
  writeFile(root_ / "user.json", R"({"points": 300, "isWorkEnabled": "yes"})");
  platform::JsonStore store(root_);
  ProfileStore profiles(store, console_);
  auto p = profiles.load();
  ASSERT_TRUE(p.has_value());
  fs::remove(root_ / "user.json");

  // Replacing "yes" would normally call for a copy of the file first. With the file gone, the
  // missing source must not make the save fail.
  p->setFlag("isWorkEnabled", true);
  ASSERT_TRUE(profiles.save(*p)) << "nothing is left to keep a copy of";
  EXPECT_EQ(ordered_json::parse(readFile(root_ / "user.json")).dump(),
            R"({"points":300,"isWorkEnabled":true})");
}

// Records what the store shows the student.
struct RecordingAlerts : platform::Alerts {
  std::vector<Request> shown;
  // The reply is dropped, so no answer ever comes back to the store, and open() below always says
  // that no alert is showing. A test can thus count the requests without closing anything.
  void show(Request request, Reply) override { shown.push_back(std::move(request)); }
  bool open() const override { return false; }
  const Request* current() const override { return nullptr; }
  bool answer(int) override { return false; }
};

// A store on a data folder under a file, where every save fails until the file goes, attached
// to a loop of its own.
struct FailingStore {
  // The comma expression writes the file first and then yields its path, so the blocker is on disk
  // before the store below is given a folder beneath it.
  FailingStore(const fs::path& root, platform::Console& console)
      : blocker((writeFile(root / "blocker", "x"), root / "blocker")),
        store(blocker / "data"),
        loop(clock),
        profiles(store, console) {
    profiles.attach(loop, alerts);
  }
  // The order of these members matters. Each is built after the ones its initialiser uses, and
  // profiles comes last so that it is destroyed first, while the store, loop and alerts it was
  // given still exist for its final attempt to save. The tests also unpack the struct by position,
  // so a reordering would give their names to other members.
  fs::path blocker;
  platform::JsonStore store;
  platform::Clock clock;
  platform::Loop loop;
  RecordingAlerts alerts;
  ProfileStore profiles;
};

TEST_F(ProfileStoreTest, AFailedSaveIsRetriedWithAGrowingDelayAndTheStudentIsToldOnce) {
  FailingStore failing(root_, console_);
  auto& [blocker, store, clock, loop, alerts, profiles] = failing;
  auto p = UserProfile::created();
  p.setPoints(525);

  EXPECT_FALSE(profiles.save(p));
  EXPECT_EQ(alerts.shown.size(), 1u);
  // Still failing: the retries wait 1 s, then 2 s, then 4 s, and say nothing more.
  for (platform::Millis at : {1000.0, 3000.0}) {
    // One millisecond early nothing may be due. Had the retry run then, the next one would already
    // be set for later and the count at the exact time would be 0. The waits add up from the first
    // failure at 0: 1000, then 3000, then 7000.
    clock.advanceTo(at - 1);
    loop.runDue();
    clock.advanceTo(at);
    EXPECT_EQ(loop.runDue(), 1) << at;
  }
  EXPECT_EQ(console_.diagnostics().size(), 1u);
  EXPECT_EQ(alerts.shown.size(), 1u);

  fs::remove(blocker);
  clock.advanceTo(7000);
  loop.runDue();
  EXPECT_EQ(ordered_json::parse(readFile(blocker / "data" / "user.json"))["points"], 525)
      << "saved on its own, with no new earn or buy";
  clock.advanceTo(1e6);
  EXPECT_EQ(loop.runDue(), 0) << "nothing left to retry";

  // The successful save turned the blocker's path into a folder, which has to go before a regular
  // file can stand there again.
  fs::remove_all(blocker);
  writeFile(blocker, "x");
  EXPECT_FALSE(profiles.save(p));
  EXPECT_EQ(alerts.shown.size(), 1u) << "told once a run";
}

TEST_F(ProfileStoreTest, TheDelayBetweenRetriesDoublesUpToAMinuteAndStaysThere) {
  FailingStore failing(root_, console_);
  auto& [blocker, store, clock, loop, alerts, profiles] = failing;
  EXPECT_FALSE(profiles.save(UserProfile::created()));

  const std::vector<platform::Millis> expected = {1000,  2000,  4000,  8000, 16000,
                                                  32000, 60000, 60000, 60000};
  std::vector<platform::Millis> gaps;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto due = loop.nextDue();
    ASSERT_TRUE(due) << "a retry stays scheduled while the save fails";
    // The clock is moved exactly to each due time, so the next gap is the new delay itself. After
    // 32000 the doubling would give 64000, which is held at 60000.
    gaps.push_back(*due - clock.now());
    clock.advanceTo(*due);
    loop.runDue();
  }
  EXPECT_EQ(gaps, expected);
}

TEST_F(ProfileStoreTest, TheStoresEndTriesAFailedSaveOnceMore) {
  const fs::path blocker = root_ / "blocker";
  writeFile(blocker, "x");
  platform::JsonStore store(blocker / "data");
  {
    // No loop is attached here, so no timed retry can write the file. It can come only from the
    // destructor at the end of this block, after the blocker has gone; the JsonStore is declared
    // outside the block to outlive it.
    ProfileStore profiles(store, console_);
    auto p = UserProfile::created();
    p.setPoints(475);
    EXPECT_FALSE(profiles.save(p));
    fs::remove(blocker);
  }
  EXPECT_EQ(ordered_json::parse(readFile(blocker / "data" / "user.json"))["points"], 475);

  writeFile(root_ / "blocker2", "x");
  platform::JsonStore stuck(root_ / "blocker2" / "data");
  {
    ProfileStore profiles(stuck, console_);
    EXPECT_FALSE(profiles.save(UserProfile::created()));
  }
  // The first store logs one line for its failed save and none at its end, where the save
  // succeeds. The second logs one for the failed save and one for the failed last try: 1 + 2 = 3.
  ASSERT_EQ(console_.diagnostics().size(), 3u);
  EXPECT_NE(console_.diagnostics().back().find("lost"), std::string::npos)
      << "a last failure is not hidden: " << console_.diagnostics().back();
}

TEST_F(ProfileStoreTest, AFailingSaveKeepsTheProfileInMemoryAndSaysSoOnceUntilASaveSucceeds) {
  // A regular file where the storage directory's parent should be: every save fails, even for
  // root.
  const fs::path blocker = root_ / "blocker";
  writeFile(blocker, "x");
  platform::JsonStore store(blocker / "data");
  ProfileStore profiles(store, console_);
  auto p = UserProfile::created();

  EXPECT_FALSE(profiles.save(p));
  p.setPoints(400);
  EXPECT_FALSE(profiles.save(p));
  EXPECT_EQ(p.points(), 400);
  EXPECT_EQ(console_.diagnostics().size(), 1u);

  fs::remove(blocker);
  EXPECT_TRUE(profiles.save(p));
  EXPECT_EQ(profiles.reload()->points(), 400);

  fs::remove_all(blocker);
  writeFile(blocker, "x");
  EXPECT_FALSE(profiles.save(p));
  EXPECT_EQ(console_.diagnostics().size(), 2u) << "a new failure after a success is reported";
}

TEST_F(ProfileStoreTest, AReloadNeverReplacesTheProfileWithAStaleOrUnusableFile) {
  platform::JsonStore store(root_);
  ProfileStore profiles(store, console_);
  auto p = UserProfile::created();
  ASSERT_TRUE(profiles.save(p));

  // The saved file is older than memory once a later save has failed.
  fs::create_directories(root_ / ("user.json.tmp-" + std::to_string(::getpid())));
  p.setPoints(25);
  // The folder made above occupies the name that the save needs for its temporary file, process id
  // included, so this save fails while user.json stays intact with 500. Memory now holds 25, and a
  // reload would bring the old points back.
  EXPECT_FALSE(profiles.save(p));
  EXPECT_FALSE(profiles.reload().has_value()) << "the file still says 500";
  fs::remove_all(root_ / ("user.json.tmp-" + std::to_string(::getpid())));
  ASSERT_TRUE(profiles.save(p));

  writeFile(root_ / "user.json", "garbage");
  // Counted from here because the failed save above has already logged. Unlike load(), reload()
  // does not move an unusable file aside; it returns nothing and leaves the caller with the
  // profile it has.
  const auto before = console_.diagnostics().size();
  EXPECT_FALSE(profiles.reload().has_value());
  EXPECT_FALSE(profiles.reload().has_value());
  EXPECT_EQ(console_.diagnostics().size(), before + 1) << "reported once";
  EXPECT_EQ(readFile(root_ / "user.json"), "garbage") << "left where it is";
}

}  // namespace
