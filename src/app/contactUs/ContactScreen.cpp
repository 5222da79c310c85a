/*
 * Draws the contact page: a frame, three wrapped sentences and three coloured words that open
 * pages named in the settings. The sentences are made before the words, because a word may be
 * placed by where its sentence ends. Words react only between the end of the scene's entry and the
 * start of its exit, which armed_ tracks. The scene's description is built from the same table of
 * words, so the two agree.
 */
#include "app/contactUs/ContactScreen.h"

#include <array>
#include <memory>
#include <optional>

#include "app/shared/Fonts.h"
#include "app/shared/ScreenFrame.h"
#include "platform/Runtime.h"

namespace app {

namespace {

constexpr const char* sceneName = "contactUs/contactUs";
constexpr const char* backTarget = "menu";
constexpr double textSize = 40;

// Heights count from the screen's top edge, which create adds: with a top of -40, a yBelowTop of
// 250 lands at y 210.
struct WrappedText {
  std::string text;
  double width;
  double x;
  double yBelowTop;
};

struct LinkWord {
  const char* word;
  platform::Color color;
  double x;
  double yBelowTop;
  // Names a member and not a value, as the table is built before there are settings; create looks
  // the address up through ctx_.
  std::string AppSettings::*url;
  const char* setting;
  // The text whose last line the word completes, by its place in the screen's texts.
  std::optional<std::size_t> completes = std::nullopt;
};

// In drawing order.
const std::array<LinkWord, 3> linkWords = {{
    {"Facebook", {0, 0, 1, 1}, 119, 585, &AppSettings::socialPageURL, "socialPageURL"},
    {"Twitter", {0, 0.5, 1, 1}, 384, 585, &AppSettings::microBlogPageURL, "microBlogPageURL"},
    {"here", {1, 0, 0, 1}, 489, 275, &AppSettings::storePageURL, "storePageURL", 0},
}};

class ContactScene : public platform::Scene {
 public:
  explicit ContactScene(AppContext& ctx) : ctx_(ctx) {}

  void create() override {
    platform::Display& display = ctx_.runtime.display();
    const double top = ctx_.runtime.screen().top;

    frame_ = ScreenFrame::make(ctx_, FrameOptions{.backTarget = backTarget,
                                                  .fixedBottomBar = false,
                                                  .scrollArea = std::nullopt,
                                                  .fromStartupValues = false,
                                                  .revealTopEntry = false});
    frame_.insertChrome(view(), /*bottomFirst=*/true);

    const std::array<WrappedText, 3> texts = {{
        {"Would you like to rate our app?? Rate our app by clicking", 590, 334, 250},
        {"Your feedback will mean a lot to us.. Give your feedback by contacting us on:", 590, 334,
         460},
        {"You can either contact us by sending an email on " + ctx_.settings.contactEmail +
             "...Thanks for using Orvanta Question Bank 10th term 1",
         700, 384, 800},
    }};
    // The index ties each sentence to its place in texts_, which LinkWord::completes refers to:
    // the 0 given for "here" means the first sentence, so reordering the texts means changing that
    // number.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts_[i] = display.newText(texts[i].text, captionFont(), textSize, texts[i].width);
      texts_[i]->setColor({0, 0, 0, 1});
      texts_[i]->setPosition(texts[i].x, top + texts[i].yBelowTop);
      view().insert(texts_[i]);
    }

    for (std::size_t i = 0; i < linkWords.size(); ++i) {
      const LinkWord& link = linkWords[i];
      words_[i] = display.newText(link.word, captionFont(), textSize);
      words_[i]->setColor(link.color);
      words_[i]->setPosition(link.x, top + link.yBelowTop);
      // Comes after setPosition, since it compares the place the table gives with the sentence's
      // real end.
      if (link.completes) keepABlankAfter(*words_[i], *texts_[*link.completes]);
      // The handler keeps its own copy of the address but reaches the word through this and the
      // index, so the scene must outlive the handler.
      words_[i]->setTouchHandler(
          [this, i, url = ctx_.settings.*link.url](const platform::TouchEvent& e) {
            return onWordTouch(*words_[i], url, e);
          });
      view().insert(words_[i]);
    }
  }

  // A touch during the move into the scene must not open a page, so the words wait for the end of
  // it.
  void show(platform::Phase phase) override {
    if (phase == platform::Phase::after) armed_ = true;
  }
  void hide(platform::Phase phase) override {
    if (phase == platform::Phase::before) armed_ = false;
  }

  // Also copes with a scene whose objects were not all made: drop skips empty pointers, and its
  // reset makes a second call harmless.
  void destroy() override {
    armed_ = false;
    auto drop = [](auto& object) {
      if (object) object->removeSelf();
      object.reset();
    };
    for (auto& w : words_) drop(w);
    for (auto& t : texts_) drop(t);
    drop(frame_.backButton);
    drop(frame_.topBar);
    drop(frame_.bottomBar);
    drop(frame_.background);
  }

 private:
  // The table's x sets the word just after the sentence's closing word in the caption font. A
  // wider face (the fallback, where the font file is missing) ends the sentence later, and the
  // word would touch it or stand on it: it then stands one blank of that face after the end.
  void keepABlankAfter(platform::TextObject& word, const platform::TextObject& sentence) {
    // Measured in the font the sentence really has, so the gap fits the fallback face too.
    const double blank =
        ctx_.runtime.resources().measure(sentence.font(), sentence.fontSize(), " ").width;
    // Both ends are turned into the parent's coordinates, so that they can be compared whatever
    // each object's own origin is. Only the last line counts, as the word follows it.
    const double end = sentence.toParent({sentence.lineSizes().back().width, 0}).x;
    const double left = word.toParent({0, 0}).x;
    // Only ever moves the word right, by what is lacking. With the sentence ending at 470, a blank
    // of 10 and the word's left edge at 475, it moves 5, from x 489 to 494; with its left edge at
    // 480 or more it stays.
    if (left < end + blank) word.setPosition(word.x() + end + blank - left, word.y());
  }

  // A disarmed word does not take the touch, so it is as if the word were not there.
  bool onWordTouch(const platform::TextObject& word, const std::string& url,
                   const platform::TouchEvent& e) {
    if (!armed_) return false;
    // The touch must also end on the word, so sliding off it before lifting opens nothing. The
    // other phases are still taken.
    if (e.phase == platform::TouchPhase::ended && word.hit(e.position)) {
      ctx_.runtime.urls().open(url);
    }
    return true;
  }

  AppContext& ctx_;
  ScreenFrame frame_;
  std::array<std::shared_ptr<platform::TextObject>, 3> texts_;
  std::array<std::shared_ptr<platform::TextObject>, 3> words_;
  bool armed_ = false;
};

}  // namespace

// Sets no firstLoad, so registerScenes gives this scene no first-load step.
SceneDef contactSceneDef() {
  SceneDef def;
  def.name = sceneName;
  def.kind = "contact";
  def.make = [](AppContext& ctx) -> std::unique_ptr<platform::Scene> {
    return std::make_unique<ContactScene>(ctx);
  };
  def.describe = [] {
    nlohmann::ordered_json links = nlohmann::ordered_json::array();
    for (const LinkWord& link : linkWords) {
      // Lists the setting's name and not the address, as no context with settings is at hand here.
      links.push_back({{"word", link.word}, {"setting", link.setting}});
    }
    return nlohmann::ordered_json{{"kind", "contact"},
                                  {"backTarget", backTarget},
                                  {"targets", {backTarget}},
                                  {"links", links}};
  };
  def.imagePaths = [] { return std::vector<std::string>{"bg/back.png", "bg/backP.png"}; };
  return def;
}

}  // namespace app
