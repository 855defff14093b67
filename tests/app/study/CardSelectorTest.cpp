/*
 * Runs the study scene over a small tree of pictures, sounds and card names and checks how cards
 * are built, loaded, selected, played and left. Open writes the assets, names the card set and
 * loads the scene; the tests then drive the CardSelector through its click handlers or its drag
 * camera and step the world. Loading, centring, playing and button visibility follow over several
 * frames, so most tests wait with Settle before they look. Results are read from the widgets, the
 * captured log and the list of played sounds. The last tests take links through the parental gate
 * and look at promotion sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "StudyWorld.h"
#include "app/ads/AdControl.h"
#include "app/ads/AppInfo.h"
#include "app/gate/ParentalGate.h"
#include "app/gate/GateWorld.h"
#include "app/content/StudyCardInfo.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/scenes/StudyScene.h"
#include "app/settings/Params.h"
#include "app/study/CardSelector.h"
#include "app/study/MyDraggableCamera.h"
#include "app/study/MySpringPosition.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyButton.h"
#include "app/ui/MyLabel.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/TextureWidget.h"
#include "support/NamedCase.h"

using namespace engine;
using app::CardSelector;
using app::MyDraggableCamera;
using app::StudyCard;
using Effect = app::CardSelector::SelectionEffect;
using study_test::StudyWorld;

namespace {

// With the title card this makes a row of eight, longer than the five cards that may be loaded at
// once, so cards have to be unloaded on the way through it.
const std::vector<std::string> HOME = {"dog", "cat", "horse", "cow", "goat", "pig", "rabbit"};

// The study scene over a small resource tree: the cards of a set that have a name in the
// localization table are shown.
class StudySceneTest : public ::testing::Test {
 protected:
  // Writes the assets before the scene is loaded, since the cards are built from them. The members
  // withMedia, hideCat and nameSecs are read here, so a test must set them before the call. An
  // empty folder means that the media go under the set's own name.
  void Open(const std::string& set, const std::vector<std::string>& named, std::string folder = "") {
    std::vector<std::pair<std::string, std::string>> names;
    // The name "#" hides a card for the language; the others get a plain name such as "A dog".
    for (const auto& key : named) names.emplace_back(key, key == "cat" && hideCat ? "#" : "A " + key);
    names.emplace_back("animals_home", "Home animals");
    world.WriteCardNames(names);
    if (withMedia) world.WriteCardMedia(folder.empty() ? set : folder, named, nameSecs, 0.4f);
    app::Params::Put("CardSet", set);
    world.GetEngine().RegisterScene(1, "Study", app::BuildStudyScene);
    world.GetEngine().LoadSceneNow(1);
    selector = world.GetEngine().FindObjectOfType<CardSelector>();
    ASSERT_NE(selector, nullptr);
  }

  MyDraggableCamera* DragCamera() const { return selector->dc.Get(); }
  // A selector without the spring component counts as one whose spring is at rest.
  bool SpringRunning() const {
    auto* spring = selector->GetComponent<app::MySpringPosition>();
    return spring && spring->Enabled();
  }
  float CellWidth() const { return selector->uiGrid->cellWidth; }
  // The selector's own transform is what moves along the row. Cards lie one cell width apart, so
  // card n is centred when x is n times the cell width.
  float CameraX() const { return selector->GetTransform().LocalPosition().x; }
  // Gives -1 as long as no card is selected, as in the first frames after loading.
  int Selected() const { return selector->selectedCard ? selector->selectedCard->index : -1; }
  std::vector<std::string> CardNames() const {
    std::vector<std::string> out;
    for (const auto& card : selector->studyCards) out.push_back(card->Owner().Name());
    return out;
  }
  // Steps until the selected card is centred and has finished playing (at most `secs`).
  void Settle(double secs = 6) {
    // One second counts as 60 steps, so the default is at most 360. Running out of time is not
    // reported: the caller has to check the state it needs.
    for (int i = 0; i < secs * 60; ++i) {
      world.Step();
      const bool centred = std::fabs(CameraX() - CellWidth() * static_cast<float>(Selected())) < 0.5f;
      // The selected card must also be the last one played. Without that the wait would end in the
      // frames between coming to rest and the start of the sound, when nothing is playing yet.
      if (centred && selector->selectedCard && selector->lastPlayedCard == selector->selectedCard.Get() &&
          !selector->selectedCard->IsPlaying() && !SpringRunning())
        return;
    }
  }

  StudyWorld world;
  CardSelector* selector = nullptr;
  bool withMedia = true;
  bool hideCat = false;
  float nameSecs = 0.3f;
};

TEST_F(StudySceneTest, BuildsOneCardPerNamedCardAndTheTitleCardLast) {
  LogCapture log;
  Open("AnimalsHome", {"dog", "cat", "horse"});
  EXPECT_TRUE(log.HasLine("LoadCards(AnimalsHome)"));
  EXPECT_EQ(CardNames(), (std::vector<std::string>{"000 AnimalsHome/dog", "001 AnimalsHome/cat", "002 AnimalsHome/horse",
                                                   "003 AnimalsHome/animals_home"}));
  EXPECT_TRUE(selector->studyCards.back()->isExamCard);
  EXPECT_TRUE(log.HasLine("Create:000 AnimalsHome/dog"));
  EXPECT_TRUE(selector->studyCards[0]->isLoaded);  // the first card loads at once
  EXPECT_FALSE(selector->studyCards[1]->isLoaded);
}

TEST_F(StudySceneTest, ACardHiddenForTheLanguageIsAbsentAndTheIndexesCloseUp) {
  hideCat = true;
  // The numbers follow the cards shown, not the set: with the cat gone, the horse moves from 002
  // to 001 and the title card from 003 to 002.
  Open("AnimalsHome", {"dog", "cat", "horse"});
  EXPECT_EQ(CardNames(), (std::vector<std::string>{"000 AnimalsHome/dog", "001 AnimalsHome/horse",
                                                   "002 AnimalsHome/animals_home"}));
  EXPECT_EQ(selector->studyCards[1]->index, 1);
}

TEST_F(StudySceneTest, RandomOrderShufflesANormalSetButKeepsTheTitleCardLast) {
  // Set before Open, because the order is fixed while the row is built.
  world.GetEngine().Prefs().SetInt("RandomCardOrder", 1);
  LogCapture log;
  Open("AnimalsHome", HOME);
  EXPECT_TRUE(log.HasLine("****** MIXED CARDS ******"));
  std::vector<std::string> keys;
  for (const auto& card : selector->studyCards) keys.push_back(card->info->resName());
  EXPECT_EQ(keys.back(), "animals_home");
  keys.pop_back();
  EXPECT_NE(keys, HOME);
  // Sorting both lists shows that the shuffle lost no card and doubled none.
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> sorted = HOME;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(keys, sorted);
}

TEST_F(StudySceneTest, ADemoSetIsNeverShuffledLoadsEveryCardAndStartsOnItsCard) {
  world.GetEngine().Prefs().SetInt("RandomCardOrder", 1);
  // Each card of a demo set takes its media from a folder of its own, such as Birds/birds, so two
  // more folders are needed besides the one Open writes.
  world.WriteCardMedia("Birds", {"birds"});
  world.WriteCardMedia("Underwater", {"underwater"});
  LogCapture log;
  Open("Insects", {"birds", "insects", "underwater"}, "Insects");
  EXPECT_FALSE(log.Contains("MIXED CARDS"));
  EXPECT_EQ(CardNames(), (std::vector<std::string>{"000 Birds/birds", "001 Insects/insects", "002 Underwater/underwater"}));
  for (const auto& card : selector->studyCards) EXPECT_TRUE(card->isLoaded) << card->Owner().Name();
  world.Step(2);
  // The start card is the one that belongs to the opened set: insects stands second in the row, at
  // index 1.
  EXPECT_EQ(Selected(), 1);
  EXPECT_FLOAT_EQ(CameraX(), CellWidth());  // without motion
  EXPECT_FALSE(selector->buttonQuestion->ButtonVisible());
}

TEST_F(StudySceneTest, TheFirstCardPlays21FramesAfterItComesToRestAndLaterCards6) {
  LogCapture log;
  Open("AnimalsHome", HOME);
  int frames = 0;
  while (!log.Contains(">> _PlayNameSoundAndAnimation NEW") && frames < 100) {
    world.Step();
    // Frames count only from the first selection on, so the time the scene needs to start is left
    // out. The limit of 100 ends the loop if the sound never comes.
    if (selector->selectedCard) ++frames;
  }
  EXPECT_EQ(frames, 21);
  Settle();
  // The loop below waits for the same line again, so the one from the first card has to go first.
  log.Clear();
  selector->SelectNext(true, Effect::None);  // at rest on the next card at once
  frames = 0;
  while (!log.Contains(">> _PlayNameSoundAndAnimation NEW") && frames < 100) {
    world.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(Selected(), 1);
}

TEST_F(StudySceneTest, SwipingThroughTheSetKeepsAtMostTheWindowLoadedAndLoadsOnePicturePerFrame) {
  int loadsThisFrame = 0;
  // Each loaded picture logs its load time, and this counts those lines. The counter is set to
  // zero before every step, so it holds the loads of a single frame.
  const int sink = Log::AddSink([&](Log::Level, std::string_view line) {
    if (line.starts_with("OK, loadTime=")) ++loadsThisFrame;
  });
  Open("AnimalsHome", HOME);
  int most = 0;
  // Seven clicks lead from card 0 to the title card at index 7. The eighth finds no next card and
  // leaves the selection there.
  for (int card = 0; card < static_cast<int>(HOME.size()) + 1; ++card) {
    for (int i = 0; i < 240; ++i) {
      loadsThisFrame = 0;
      world.Step();
      EXPECT_LE(loadsThisFrame, 1);
      most = std::max(most, selector->LoadedCardCount());
    }
    selector->OnSelectNextClick();
  }
  // The sink refers to a local counter, so it must be gone before the test returns.
  Log::RemoveSink(sink);
  EXPECT_EQ(Selected(), static_cast<int>(HOME.size()));  // the title card
  EXPECT_EQ(most, 5);
  EXPECT_LE(selector->LoadedCardCount(), 4);  // at the end of the row: the card and 3 behind it
}

TEST_F(StudySceneTest, SelectingBeyondEitherEndStaysOnTheEndCard) {
  Open("AnimalsHome", {"dog", "cat"});
  world.Step(2);
  selector->SelectNext(false, Effect::None);
  EXPECT_EQ(Selected(), 0);
  // Two cards and the title card have the indexes 0 to 2, so five steps forward from 0 stop at 2.
  for (int i = 0; i < 5; ++i) selector->SelectNext(true, Effect::None);
  EXPECT_EQ(Selected(), 2);
  EXPECT_FLOAT_EQ(CameraX(), 2 * CellWidth());
}

TEST_F(StudySceneTest, AFlickMovesExactlyOneCardAndASlowReleaseSettlesOnTheCardUnderTheCentre) {
  Open("AnimalsHome", HOME);
  Settle();
  MyDraggableCamera* camera = DragCamera();
  // A fast swipe of half a screen: one card on.
  camera->Press(true);
  for (int i = 0; i < 4; ++i) {
    // Four drags of 160 make 640, half of the 1280 pixel screen. Dragging to the left gives a
    // positive momentum and moves the camera on to later cards.
    camera->Drag({-160, 0});
    world.Step();
  }
  // The momentum must be above the selector's limit at the release; otherwise the slow way, tested
  // further down, would decide.
  ASSERT_GT(camera->mMomentum.x, selector->selectNextMomentum);
  camera->Press(false);
  // The flick selects the next card within the release itself, before another frame is stepped.
  EXPECT_EQ(Selected(), 1);
  Settle();
  EXPECT_NEAR(CameraX(), CellWidth(), 0.5f);

  // A slow drag past the middle of the next card settles on it once the camera is slow.
  camera->Press(true);
  for (int i = 0; i < 80; ++i) {
    // 80 drags of 9 make 720 pixels, more than the 640 to the middle between two cards. The 30
    // drags further down make only 270 and fall short of it.
    camera->Drag({-9, 0});
    world.Step();
  }
  ASSERT_LT(camera->mMomentum.x, selector->selectNextMomentum);
  camera->Press(false);
  // A slow release does not choose a card at once: the drag stays marked until the camera is slow
  // enough, and the card under the centre is selected in the frames after that.
  EXPECT_TRUE(selector->isCardDragged);
  world.Step(3);
  EXPECT_EQ(Selected(), 2);
  Settle();
  EXPECT_NEAR(CameraX(), 2 * CellWidth(), 0.5f);

  // A slow drag short of the middle goes back.
  camera->Press(true);
  for (int i = 0; i < 30; ++i) {
    camera->Drag({-9, 0});
    world.Step();
  }
  camera->Press(false);
  Settle();
  EXPECT_EQ(Selected(), 2);
  EXPECT_NEAR(CameraX(), 2 * CellWidth(), 0.5f);
}

TEST_F(StudySceneTest, OnTheFirstCardOnlyTheNextButtonShowsOnceItHasPlayed) {
  Open("AnimalsHome", HOME);
  world.Step(5);
  EXPECT_FALSE(selector->buttonNext->ButtonVisible());  // not played yet
  Settle();
  // The buttons follow the state of the card in later frames, so two more steps are given after it
  // has come to rest.
  world.Step(2);
  EXPECT_FALSE(selector->buttonPrev->ButtonVisible());
  EXPECT_TRUE(selector->buttonNext->ButtonVisible());
  selector->OnSelectNextClick();
  Settle();
  world.Step(2);
  EXPECT_TRUE(selector->buttonPrev->ButtonVisible());
  EXPECT_TRUE(selector->buttonNext->ButtonVisible());
}

TEST_F(StudySceneTest, AOneCardSetShowsNeitherArrowAndStaysOnItsCard) {
  Open("Birds", {"birds"});
  Settle();
  world.Step(10);
  ASSERT_EQ(selector->studyCards.size(), 1u);  // a demo set has no title card
  EXPECT_FALSE(selector->buttonPrev->ButtonVisible());
  EXPECT_FALSE(selector->buttonNext->ButtonVisible());
  selector->OnSelectNextClick();
  world.Step(30);
  EXPECT_EQ(Selected(), 0);
  EXPECT_FALSE(selector->buttonNext->ButtonVisible());
}

TEST_F(StudySceneTest, TheTitleCardOffersTheExamAndSpeaksThePromptOnceUntilTheViewMovesAway) {
  world.WriteSound("Common/EN/Sounds/examQuestion", 1);
  Open("AnimalsHome", {"dog", "cat"});
  Settle();
  // Index 2 is the title card behind the dog and the cat.
  selector->SelectCard(2, Effect::None);
  world.Step(60);
  EXPECT_TRUE(selector->buttonExam->ButtonVisible());
  EXPECT_FALSE(selector->buttonQuestion->ButtonVisible());
  EXPECT_EQ(std::count(world.Played().begin(), world.Played().end(), "Common/EN/Sounds/examQuestion"), 1);

  // 25 % of half a cell away it stays; 26 % hides it.
  auto moveOff = [&](float percent) {
    selector->GetTransform().SetLocalPosition({CellWidth() * (1 - percent / 200), 0, 0});
    selector->dc->SetEnabled(false);  // hold the camera where it is put
    world.Step();
  };
  moveOff(25);
  EXPECT_TRUE(selector->buttonExam->ButtonVisible());
  moveOff(26);
  EXPECT_FALSE(selector->buttonExam->ButtonVisible());
  EXPECT_TRUE(selector->buttonQuestion->ButtonVisible());
}

TEST_F(StudySceneTest, ASetWithOneCardInTheLanguageOffersNoExam) {
  // The prompt has its sound here, so the count of 0 below cannot come from a missing recording.
  world.WriteSound("Common/EN/Sounds/examQuestion", 1);
  Open("AnimalsHome", {"dog"});
  Settle();
  EXPECT_FALSE(selector->buttonQuestion->ButtonVisible());
  // The question button is hidden, but its handler and the exam's own are called directly: the
  // selector itself has to refuse, not just the buttons.
  selector->OnShowExamButton();
  selector->SelectCard(1, Effect::None);
  world.Step(60);
  EXPECT_FALSE(selector->buttonExam->ButtonVisible());
  EXPECT_EQ(std::count(world.Played().begin(), world.Played().end(), "Common/EN/Sounds/examQuestion"), 0);
  selector->OnButtonExamClick();
  world.Step(60);
  EXPECT_FALSE(selector->buttonExamClicked);
}

TEST_F(StudySceneTest, TheExamAndSlideShowOffersExcludeEachOtherAndThePromptIsSpokenOncePerCard) {
  world.WriteSound("Common/EN/Sounds/examQuestion", 1);
  Open("AnimalsHome", {"dog", "cat"});
  Settle();
  // Counts over everything played since the start, so the expected numbers are running totals: 1
  // for the first offer, still 1 for the second on the same card, and 2 after moving to the next
  // card.
  const auto prompts = [&] { return std::count(world.Played().begin(), world.Played().end(), "Common/EN/Sounds/examQuestion"); };
  selector->OnShowExamButton();
  world.Step();
  EXPECT_TRUE(selector->buttonExam->ButtonVisible());
  EXPECT_EQ(prompts(), 1);
  selector->OnSlideShowButtonClick();
  world.Step();
  EXPECT_FALSE(selector->buttonExam->ButtonVisible());
  EXPECT_TRUE(selector->buttonSlideShowConfirm->ButtonVisible());
  selector->OnShowExamButton();
  world.Step();
  EXPECT_TRUE(selector->buttonExam->ButtonVisible());
  EXPECT_FALSE(selector->buttonSlideShowConfirm->ButtonVisible());
  EXPECT_EQ(prompts(), 1);  // the same card
  selector->OnSelectNextClick();
  Settle();
  selector->OnShowExamButton();
  world.Step();
  EXPECT_EQ(prompts(), 2);
}

// The exam and the slide show tapped 0.15 s apart, in either order: the first one tapped leaves,
// and the screen goes nowhere else.
TEST_F(StudySceneTest, OfTwoWaysOutTappedAtOnceTheFirstOneLeaves) {
  // The two helpers make the same pair of taps for their way out: the first shows the offer, the
  // second accepts it.
  const auto startExam = [](CardSelector& s) {
    s.OnShowExamButton();
    s.OnButtonExamClick();
  };
  const auto startSlideShow = [](CardSelector& s) {
    s.OnSlideShowButtonClick();
    s.OnButtonSlideShowStart();
  };
  for (const bool examFirst : {true, false}) {
    // The scenes registered below only note their level when they are built, so the list shows
    // what was loaded and in which order. They are registered anew in each round because they
    // refer to that round's list.
    std::vector<int> loaded;
    for (int level : {app::Levels::Exam, app::Levels::SlideShow})
      world.GetEngine().RegisterScene(level, "Leave", [&loaded, level](Scene&) { loaded.push_back(level); });
    Open("AnimalsHome", {"dog", "cat"});
    selector->SelectCard(2, Effect::None);  // the title card, which offers the exam
    Settle();
    (examFirst ? startExam : startSlideShow)(*selector);
    world.Advance(0.15);
    (examFirst ? startSlideShow : startExam)(*selector);
    // Long enough for a second scene load to show up in the list, had the later tap caused one.
    world.Advance(3);
    EXPECT_EQ(loaded, std::vector<int>{examFirst ? app::Levels::Exam : app::Levels::SlideShow}) << examFirst;
  }
}

TEST_F(StudySceneTest, OnlyAPictureUnderAnAttributionLicenceOffersItsAttributionText) {
  world.WriteAsset("AnimalsHome/Images/dog.json",
                   "{imageCopyright: {imageName: \"Dog\", author: \"Ann\", license: \"CC BY 4.0\", url: \"https://a.example/dog\"},"
                   " soundCopyright: {imageName: \"Dog\", author: \"Tom\", license: \"GPL-2.0-or-later\", url: \"https://t.example\"}}");
  // CC0 asks for no attribution, so this card is the counterexample used at the end of the test.
  world.WriteAsset("AnimalsHome/Images/cat.json", "{imageCopyright: {imageName: \"Cat\", author: \"Bo\", license: \"CC0 1.0\"}}");
  Open("AnimalsHome", {"dog", "cat"});
  Settle();
  EXPECT_TRUE(selector->buttonCopyright->ButtonVisible());
  selector->OnShowCopyrightInfoClick();
  world.Step();
  EXPECT_TRUE(selector->labelCopyrightInfo->ButtonVisible());
  const auto* text = selector->labelCopyrightInfo->background->GetComponentInChildren<toolkit::Label>(true);
  EXPECT_EQ(text->Text(),
            "\"Dog\" by Ann (CC BY 4.0)\nhttps://a.example/dog\n"
            "Sound: \"Dog\" by Tom (GPL-2.0-or-later)\nhttps://t.example\nTap and hold to open the URL");
  app::MyLang::SetLanguage(app::LangCode::DE);
  // The text is put together at each click, so a second click is enough to bring the new language
  // into the same label, with its own quotation marks, words and hint.
  selector->OnShowCopyrightInfoClick();
  EXPECT_EQ(text->Text(),
            "„Dog“ von Ann (CC BY 4.0)\nhttps://a.example/dog\n"
            "Tierstimme: „Dog“ von Tom (GPL-2.0-or-later)\nhttps://t.example\nGedrückt halten, um den Link zu öffnen");
  selector->OnShowLongPressHintClick();
  world.Step();
  EXPECT_TRUE(selector->hintMessageLongClick->ButtonVisible());

  // Moving on to the cat must take away both the button and the text that is still open from the
  // dog.
  selector->OnSelectNextClick();
  Settle();
  EXPECT_FALSE(selector->buttonCopyright->ButtonVisible());
  EXPECT_FALSE(selector->labelCopyrightInfo->ButtonVisible());
}

TEST_F(StudySceneTest, ASetWithoutPicturesShowsEmptyCardsAndSaysWhatIsMissing) {
  // Has to come before Open, which then writes the names but no pictures or sounds.
  withMedia = false;
  LogCapture log;
  Open("AnimalsHome", {"dog", "cat"});
  world.Step(120);
  EXPECT_TRUE(log.HasLine("ERROR LOADING: 000 AnimalsHome/dog"));
  EXPECT_TRUE(log.HasLine("nameSound == null, respath=AnimalsHome/EN/Names/dog"));
  // A failed load does not count as a loaded card, yet the empty card can still be selected.
  EXPECT_EQ(selector->LoadedCardCount(), 0);
  EXPECT_EQ(Selected(), 0);
}

TEST_F(StudySceneTest, APictureThatCannotBeDecodedIsTriedOncePerVisitOfItsCard) {
  Open("AnimalsHome", HOME);
  // Written after Open, when only the first card has been loaded, so the cat's first load already
  // meets the broken file.
  world.WriteAsset("AnimalsHome/Images/cat.png", "not a picture");
  LogCapture log;
  const std::string failed = "ERROR LOADING: 001 AnimalsHome/cat";
  Settle();
  selector->OnSelectNextClick();  // onto the broken card, which stays there for a while
  Settle();
  // The card stays selected for another 120 frames. A loader that tried again whenever it found
  // the card not loaded would raise both counts below.
  world.Step(120);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(log.Count(failed), 1);
  EXPECT_EQ(log.Count("Loading Card: 001 AnimalsHome/cat resNameImage=cat"), 1);
  EXPECT_TRUE(selector->studyCards[2]->isLoaded);  // the neighbours load as around any card
  EXPECT_TRUE(selector->studyCards[3]->isLoaded);
  // Four clicks lead from card 1 to card 5. The cat is then four cards away and out of the window,
  // which ends its visit and allows one new try on the way back.
  for (int i = 0; i < 4; ++i) {  // away, out of the window of loaded cards
    selector->OnSelectNextClick();
    Settle();
  }
  EXPECT_EQ(Selected(), 5);
  EXPECT_EQ(log.Count(failed), 1);
  for (int i = 0; i < 4; ++i) {  // and back: a new visit tries again
    selector->OnSelectPrevClick();
    Settle();
  }
  world.Step(120);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(log.Count(failed), 2);
}

TEST_F(StudySceneTest, AResizedWindowIsReLaidWithin31Frames) {
  Open("AnimalsHome", HOME);
  Settle();
  selector->OnSelectNextClick();
  Settle();
  ASSERT_FLOAT_EQ(CellWidth(), 1920);  // 1280 x 720 at a design height of 1080
  world.SetScreenSize(1024, 768);
  world.Step(31);  // the size is checked every 31st frame
  // The height always stands for 1080 units. On 768 pixels a pixel is 1080 / 768 = 1.40625 units,
  // so a width of 1024 gives 1440; before, 1280 x 1.5 gave 1920.
  EXPECT_FLOAT_EQ(CellWidth(), 1440);
  world.Step(2);  // the row is laid out anew, then the camera snaps to the card
  EXPECT_NEAR(CameraX(), 1440, 0.5f);
  // The picture is scaled to the new cell, so it fills the screen again in both directions.
  EXPECT_EQ(selector->studyCards[1]->image->GetTransform().LocalScale(), Vector3(1440, 1080, 1));
}

}  // namespace

namespace {

using testing_support::PrintTo;

// ---- links out and the promotion's close button ----

struct LinkCase {
  const char* name;
  const char* set;
  std::vector<std::string> cards;
  // Stands for the tap that asks for the link. It is called with the first card of the row
  // selected and at rest.
  std::function<void(CardSelector&)> handler;
  std::function<std::string(const CardSelector&)> link;  // as the platform gets it
};

// Takes over the study scene fixture for a table of cases, so each link is tried in a new world.
class StudyLinkTest : public StudySceneTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(StudyLinkTest, ALinkOfTheStudyScreenOpensOnlyOnceTheGateIsPassed) {
  const LinkCase& c = GetParam();
  // Needed by the attribution case alone; the Insects cases do not show this card.
  world.WriteAsset("AnimalsHome/Images/dog.json",
                   "{imageCopyright: {imageName: \"Dog\", author: \"Ann\", license: \"CC BY 4.0\", url: \"https://a.example/dog\"}}");
  Open(c.set, c.cards, c.set);
  Settle();
  // A demo set starts on its own card, here insects at index 1. The cases expect the first card,
  // so it is selected explicitly.
  selector->SelectCard(0, Effect::None);
  world.Step();
  LogCapture log;
  c.handler(*selector);
  world.Advance(0.5);
  auto* gate = world.GetEngine().FindObjectOfType<app::ParentalGate>();
  ASSERT_NE(gate, nullptr);
  // The gate is up by now, and the link must still be waiting behind it.
  EXPECT_FALSE(log.Contains("OpenURL"));
  // The digits are read from the gate itself, so the test does not depend on which ones it asks
  // for.
  gate_test::TapDigits(world, gate->GetDigitsString());
  world.Advance(1.2);
  // Exactly one opening: passing the gate must neither lose the link nor open it twice.
  EXPECT_EQ(log.Count("OpenURL: " + c.link(*selector)), 1);
}

// Builds the web form of the store link from the selected card's market link by keeping only the
// app id. The prefix is cut off by its length without comparing it, so the selected card must be a
// demo card whose link begins with that prefix.
std::string StorePage(const CardSelector& selector) {
  const std::string download = selector.selectedCard->info->demoCardInfo.demoAppInfo()->appDownloadURL();
  return app::AppInfo::StoreWebAddress() + "/store/apps/details?id=" + download.substr(std::string("market://details?id=").size());
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, StudyLinkTest,
    ::testing::Values(
        LinkCase{"Attribution", "AnimalsHome", {"dog"}, [](CardSelector& s) { s.OnCopyrightInfoClick(); },
                 [](const CardSelector&) { return std::string("https://a.example/dog"); }},
        LinkCase{"DemoCardDownload", "Insects", {"birds", "insects"}, [](CardSelector& s) { s.OnButtonPurchaseClick(); },
                 StorePage},
        LinkCase{"BuyingHelp", "Insects", {"birds", "insects"}, [](CardSelector& s) { s.OnHowToBuyInRussiaClick(); },
                 [](const CardSelector&) { return app::AppInfo::GetHowToBuyInRussiaURL(); }}),
    testing_support::CaseName());

// A promotion's first card is the product's own picture with its name drawn in: it has no
// message, and no empty band lies across it.
TEST_F(StudySceneTest, APromotionsFirstCardShowsNoMessageBandAndItsNextCardItsMessage) {
  Open("zKirrun", {"zKirrun", "Transport"}, "zKirrun");
  Settle();
  ASSERT_EQ(selector->selectedCard->info->demoCardInfo.demoMessageKind, app::DemoCardInfo::MessageKind::msgNone);
  // Both the label and the object that carries it must be off.
  EXPECT_FALSE(selector->infoLabelCenter->Visible());
  EXPECT_FALSE(selector->infoLabelCenter->Owner().ActiveSelf());
  EXPECT_TRUE(selector->buttonPurchase->ButtonVisible());
  // The next card does have a message, which shows that the label is switched back on and not just
  // left off for the whole set.
  selector->OnSelectNextClick();
  Settle();
  EXPECT_TRUE(selector->infoLabelCenter->Visible());
}

TEST_F(StudySceneTest, InTheFullEditionClosingAPromotionSetRetiresItsAdvertisementAndGoesToTheMenu) {
  // The product is chosen before Open, so the scene is built for the full edition from the start.
  app::AppInfo::SetCurrentProductForTests(app::AppInfo::ID::TavimoEx);
  Open("zBrennic", {"zBrennic", "Fruits"}, "zBrennic");  // a sibling product's promotion set
  Settle();
  ASSERT_TRUE(selector->buttonCloseAd->ButtonVisible());
  // Kept before the click, so that the check afterwards asks about the same product whatever the
  // handler does to the selection.
  const app::AppInfo::ID advertised = selector->selectedCard->info->demoCardInfo.demoAppId;
  // Both advertisements must be on beforehand, or finding them off after the click would prove
  // nothing.
  ASSERT_TRUE(app::AdControl::IsAdEnabledForCardset(*selector->currentCardSetInfo));
  ASSERT_TRUE(app::AdControl::IsAdEnabledForStudyCard(advertised));
  selector->OnButtonCloseAdPressed();
  EXPECT_FALSE(app::AdControl::IsAdEnabledForCardset(*selector->currentCardSetInfo));
  EXPECT_FALSE(app::AdControl::IsAdEnabledForStudyCard(advertised));
  // The change of scene is only requested at this point. No frame has been stepped since the
  // click, so the selector could still be read in the checks above.
  EXPECT_TRUE(world.GetEngine().IsSceneLoadPending());
}

}  // namespace
