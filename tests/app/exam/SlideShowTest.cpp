/*
 * Runs the slide show on a ten-card set and checks the order of the spoken names, the number of
 * passes, a tap that skips ahead and the way back to the menu. Opening the show loads its scene
 * without stepping it, so a test can still change the control's settings before the first frame.
 * The list of played sounds is the main evidence: it outlives the scene, while the control does
 * not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/content/StudyCardInfo.h"
#include "app/exam/SlideShowCardView.h"
#include "app/exam/SlideShowControl.h"
#include "app/navigation/Levels.h"
#include "app/scenes/SlideShowScene.h"
#include "app/settings/Params.h"
#include "app/study/StudyCard.h"
#include "app/study/StudyWorld.h"
#include "canvas/CameraTransition.h"
#include "engine/PreferenceStore.h"

using app::SlideShowControl;
using study_test::StudyWorld;

namespace {

// The first ten cards of the home animals, in the set's order.
const std::vector<std::string> TEN = {"dog", "cat", "horse", "cow", "goat", "pig", "rabbit", "sheep", "donkey", "chicken"};
// A card's two sounds take half a second together, well inside the 4 seconds a card that the pass
// test allows.
constexpr float NAME_SECS = 0.2f;
constexpr float ANIMAL_SECS = 0.3f;

class SlideShowTest : public ::testing::Test {
 protected:
  // The media, the card order setting and the parameters are all in place before the scene is
  // loaded. An empty or unknown name makes the show open on the first card.
  void Open(const std::string& currentResName, bool randomOrder = false) {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& key : TEN) names.emplace_back(key, "A " + key);
    world.WriteCardNames(names);
    world.WriteCardMedia("AnimalsHome", TEN, NAME_SECS, ANIMAL_SECS);
    world.GetEngine().Prefs().SetInt("RandomCardOrder", randomOrder ? 1 : 0);
    app::Params::Put("CardSet", "AnimalsHome");
    app::Params::Put("CurrentResName", currentResName);
    world.GetEngine().RegisterScene(app::Levels::MainMenu, "MainMenu", [](engine::Scene&) {});
    world.GetEngine().RegisterScene(app::Levels::SlideShow, "SlideShow", app::BuildSlideShowScene);
    world.GetEngine().LoadSceneNow(app::Levels::SlideShow);
    control = world.GetEngine().FindObjectOfType<SlideShowControl>();
    // Ends only this method if it fails, not the test that called it.
    ASSERT_NE(control, nullptr);
  }
  bool InSlideShow() { return world.GetEngine().ActiveScene().BuildIndex() == app::Levels::SlideShow; }
  // Runs until the show has left or `secs` have passed.
  void Watch(double secs) {
    // Stops early when the show leaves. After that the control must not be used, because it
    // belonged to the scene that was replaced.
    for (int i = 0; i < secs * 60 && InSlideShow(); ++i) world.Step();
  }
  // The cards whose names were spoken, in order.
  std::vector<std::string> Spoken() const {
    // Keeps only the name sounds and strips their folder: "AnimalsHome/EN/Names/cow" gives "cow".
    // The animals' own sounds lie in another folder and drop out.
    std::vector<std::string> keys;
    const std::string names = "AnimalsHome/EN/Names/";
    for (const auto& sound : world.Played())
      if (sound.starts_with(names)) keys.push_back(sound.substr(names.size()));
    return keys;
  }
  std::vector<std::string> PlayOrder() const {
    std::vector<std::string> keys;
    for (const auto& card : control->slideShowCardInfos) keys.push_back(card->resName());
    return keys;
  }
  // Gives an empty string when there is no card or the card has no info yet, so a comparison fails
  // instead of crashing.
  std::string OnScreen() const {
    const app::StudyCard* card = control->cardView1->studyCard.Get();
    return card && card->info ? card->info->resName() : "";
  }

  StudyWorld world;
  SlideShowControl* control = nullptr;
};

// `passes` passes through `order`, each beginning after the card at `start`.
std::vector<std::string> Passes(const std::vector<std::string>& order, size_t start, int passes) {
  std::vector<std::string> out;
  for (int p = 0; p < passes; ++p)
    for (size_t i = 1; i <= order.size(); ++i) out.push_back(order[(start + i) % order.size()]);
  return out;
}

// One run of the show. A repeat count of 0 means no limit, so that case watches five passes and
// expects the show to be still running.
struct PassCase {
  const char* name;
  std::string currentResName;
  bool randomOrder;
  int repeatCount;
  std::string firstOnScreen;
  int passesWatched;  // how many passes the case watches
  bool backOnTheMenu;
};
// GoogleTest finds this by overload and prints the case's name in its messages in place of raw
// bytes.
void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

class SlideShowPasses : public SlideShowTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(SlideShowPasses, PlaysThePassesInOrderAndEndsAfterTheLast) {
  const PassCase& c = GetParam();
  Open(c.currentResName, c.randomOrder);
  // Set after the scene is loaded but before its first frame.
  control->repeatCount = c.repeatCount;
  world.Step();
  // Copied while the control still exists. The same copy serves all passes, so a reshuffle between
  // passes would fail the comparison.
  const std::vector<std::string> order = PlayOrder();
  if (c.randomOrder) {
    EXPECT_NE(order, TEN) << "shuffled";
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), TEN.begin(), TEN.end()));
  } else {
    EXPECT_EQ(order, TEN);
  }
  EXPECT_EQ(OnScreen(), c.firstOnScreen) << "the show opens on the card the child was looking at";
  // In a shuffled order the opening card can stand anywhere, so its place is looked up rather than
  // assumed.
  const size_t start = static_cast<size_t>(std::find(order.begin(), order.end(), c.firstOnScreen) - order.begin());

  // An upper limit: three passes of ten cards get 120 seconds. A show that ends sooner stops the
  // watch; the endless one uses all its time.
  Watch(c.passesWatched * 10 * 4.0);
  EXPECT_EQ(!InSlideShow(), c.backOnTheMenu);
  const std::vector<std::string> spoken = Spoken();
  const std::vector<std::string> expected = Passes(order, start, c.passesWatched);
  // Must be fatal, because the next check takes that many elements from the front of the list. The
  // endless show may have spoken more, so only this front part is compared.
  ASSERT_GE(spoken.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(spoken.begin(), spoken.begin() + static_cast<long>(expected.size())), expected);
  if (c.backOnTheMenu) {
    EXPECT_EQ(spoken.size(), expected.size()) << "nothing more after the last pass";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideShowPasses,
    ::testing::Values(PassCase{"StartsAfterTheThirdCardOfTen", "horse", false, 3, "horse", 3, true},
                      PassCase{"NoCurrentCardStartsAfterTheFirst", "", false, 3, "dog", 3, true},
                      PassCase{"AnUnknownCardStartsAfterTheFirst", "unicorn", false, 2, "dog", 2, true},
                      PassCase{"ARandomOrderIsShuffledOnceAndKept", "horse", true, 3, "horse", 3, true},
                      PassCase{"NoRepeatCountPlaysOn", "horse", false, 0, "horse", 5, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SlideShowTest, ATapCutsTheCardsSoundAndTheNextCardComesAtOnce) {
  Open("dog");
  control->delayAfter = 5;  // long enough to tell a skipped pause
  world.Step();
  // Waits up to 10 seconds for the first name. The show opens on the dog, so the first one spoken
  // is the cat.
  for (int i = 0; i < 600 && Spoken().empty(); ++i) world.Step();
  ASSERT_EQ(Spoken(), std::vector<std::string>{"cat"});
  // The tap falls while the name has only just begun, before the animal's sound.
  control->OnCardClicked();
  world.Advance(0.1);
  EXPECT_TRUE(control->transAssistant->IsRunning()) << "the next card blends in without the pause";
  // 1.5 seconds would be enough for the cat's remaining sound and for the next name, yet it is far
  // less than the 5-second pause. Hearing the horse therefore proves the pause was skipped, and no
  // third name can follow yet.
  world.Advance(NAME_SECS + ANIMAL_SECS + 1);
  EXPECT_EQ(std::count(world.Played().begin(), world.Played().end(), "AnimalsHome/Sounds/cat"), 0)
      << "the tapped card's animal sound was cut before it began";
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"cat", "horse"}));
}

TEST_F(SlideShowTest, TheBackButtonLeavesForTheMainMenu) {
  Open("dog");
  world.Advance(0.5);
  world.GetEngine().Find("buttonBack")->SendMessage("OnClick");
  // The change of scene gets two frames to take effect.
  world.Step(2);
  EXPECT_FALSE(InSlideShow());
}

}  // namespace
