/*
 * Drives the main menu's tiles and its camera and back-key handling in a headless world, by
 * sending the messages and keys a finger or a back key would cause and then advancing a manual
 * clock. The tile tests share one hint label between two tiles and check who owns it over time,
 * which sounds play and when the study scene opens. The camera tests build a row of three cells
 * and a menu camera, then check quitting, restoring the stored position and resizing. Build has to
 * come before the first Step, and stored parameters have to be put before Build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "NavigationWorld.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/navigation/MainMenuItem.h"
#include "app/navigation/MainScreenInit.h"
#include "app/scenes/MenuTileTemplate.h"
#include "app/settings/AppSettings.h"
#include "app/settings/Params.h"
#include "app/study/MyDraggableCamera.h"
#include "app/ui/MyButton.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "toolkit/Label.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiRoot.h"

using app::MainMenuItem;
using engine::SceneObject;
using navigation_test::FOREST_NAME;
using navigation_test::HOME_NAME;
using navigation_test::NavigationWorld;

namespace {

constexpr const char* SELECT_ALBUM_EN = "Choose an album";
constexpr const char* CLICK = "Common/Sounds/click";

// Counts exact matches, so a test can tell a sound played once from one played twice, and gets 0
// when it never played.
int CountOf(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// Has to match the paths NavigationWorld writes, for example AnimalsHome/EN/Names/AnimalsHome.
std::string NameSound(const std::string& set, const std::string& language) {
  return set + "/" + language + "/Names/" + set;
}

// ---- scene indexes ----

TEST(LevelsTest, EnteringTheMainMenuIsReportedToTheSchedulerAndOtherScenesAreNot) {
  NavigationWorld world;
  engine::LogCapture log;
  app::Levels::SelectLevel(app::Levels::StudyCards);
  // No frame has run since the request, so the load is still pending here.
  EXPECT_TRUE(world.GetEngine().IsSceneLoadPending());
  EXPECT_FALSE(log.HasLine("* AdMan Notify: MainMenu"));
  app::Levels::SelectLevel(app::Levels::MainMenu);
  // The log is captured across both calls, so a count of 1 also proves that the first call added
  // no such line.
  EXPECT_EQ(log.Count("* AdMan Notify: MainMenu"), 1);
}

// ---- tiles ----

// Two tiles sharing one hint label, and a scene 1 that records that it was opened.
class MenuTileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The click has to be written before AddTile loads it below.
    world.WriteSound(CLICK, 0.1f);
    world.GetEngine().RegisterScene(app::Levels::StudyCards, "Study", [this](engine::Scene&) { ++studyOpened; });
    engine::Engine::BuildScope scope(world.GetEngine());
    world.GetEngine().CreateObject("Listener")->AddComponent<engine::AudioListener>();
    SceneObject* label = world.GetEngine().CreateObject("labelHint");
    labelHint = label->AddComponent<toolkit::Label>();
    // The tests compare against this text to see whether a tile has given the label back.
    labelHint->SetText(SELECT_ALBUM_EN);
    home = AddTile("AnimalsHome");
    forest = AddTile("AnimalsForest");
  }

  // Makes a tile whose object name and card set are the same id. It hands over labelHint, so the
  // label must be created before the first tile.
  MainMenuItem* AddTile(const char* id) {
    SceneObject* tile = world.GetEngine().CreateObject(id);
    tile->AddComponent<engine::Animation>()->clip = app::MakeMenuTilePressClip();
    auto* item = tile->AddComponent<MainMenuItem>();
    item->cardSetId = id;
    item->labelHint = labelHint;
    item->clickSound = world.GetEngine().Resources().LoadAudio(CLICK);
    item->nameLabel = tile->CreateChild("Name")->AddComponent<toolkit::Label>();
    return item;
  }

  // Leaves the finger down and runs no frame; the caller decides how long the hold lasts by
  // advancing the world before Release.
  static void Press(MainMenuItem* tile) { tile->Owner().SendMessage("OnPress", true); }
  // What the UI camera reports when the finger comes up on the tile it went down on.
  static void Release(MainMenuItem* tile) {
    // The release goes first and the click second, so by the time OnClick arrives the tile already
    // knows the press has ended, whether it was a tap or a long hold.
    tile->Owner().SendMessage("OnPress", false);
    tile->Owner().SendMessage("OnClick");
  }
  std::string Hint() const { return labelHint->Text(); }

  NavigationWorld world;
  toolkit::Label* labelHint = nullptr;
  MainMenuItem* home = nullptr;
  MainMenuItem* forest = nullptr;
  int studyOpened = 0;
};

// The name is silent at 0.5 s and has been spoken by 1 s. The release at 2 s still delivers
// OnClick, and the tile has to ignore it because the hold already spoke the name.
TEST_F(MenuTileTest, HoldingATileSpeaksItsNameOnceAndReleasingOpensNothing) {
  world.Step();
  Press(home);
  world.Advance(0.5);
  EXPECT_EQ(Hint(), HOME_NAME);
  EXPECT_EQ(CountOf(world.Played(), NameSound("AnimalsHome", "EN")), 0);
  world.Advance(0.5);  // past touchDeltaTime
  EXPECT_EQ(CountOf(world.Played(), NameSound("AnimalsHome", "EN")), 1);
  world.Advance(1);
  Release(home);
  world.Advance(1);
  EXPECT_EQ(CountOf(world.Played(), NameSound("AnimalsHome", "EN")), 1);
  EXPECT_EQ(CountOf(world.Played(), CLICK), 0);
  EXPECT_FALSE(home->isClicked);
  EXPECT_EQ(studyOpened, 0);
}

// The tap lasts 0.3 s, too short for the name to be spoken. The set is stored at once on release,
// but the scene opens later, when the release animation has ended.
TEST_F(MenuTileTest, AQuickTapClicksFinishesTheReleaseAnimationAndOpensTheStudyScreenWithTheSet) {
  world.Step();
  Press(home);
  world.Advance(0.3);  // the press animation is over
  Release(home);
  EXPECT_EQ(CountOf(world.Played(), CLICK), 1);
  EXPECT_EQ(app::Params::Get<std::string>("CardSet"), "AnimalsHome");
  world.Step(2);
  ASSERT_TRUE(home->GetComponent<engine::Animation>()->IsPlaying());
  EXPECT_EQ(studyOpened, 0);  // waits for the release animation
  world.Advance(0.3);
  EXPECT_EQ(studyOpened, 1);
  EXPECT_EQ(CountOf(world.Played(), NameSound("AnimalsHome", "EN")), 0);
}

// The same messages are sent as for a working tile, so the unchanged hint, the idle animation and
// the unopened scene show that they had no effect.
TEST_F(MenuTileTest, ADisabledTileNeitherAnimatesNorOpens) {
  world.Step();
  home->SetEnabled(false);
  Press(home);
  Release(home);
  world.Advance(1);
  EXPECT_FALSE(home->GetComponent<engine::Animation>()->IsPlaying());
  EXPECT_EQ(Hint(), SELECT_ALBUM_EN);
  EXPECT_EQ(studyOpened, 0);
}

TEST_F(MenuTileTest, ASecondTileTakesTheHintLabelAndOnlyItRestoresTheSelectionHint) {
  world.Step();
  Press(home);
  world.Advance(0.2);
  // Sends the release without OnClick, so the tile shows its name but does not start opening the
  // study screen.
  home->Owner().SendMessage("OnPress", false);
  ASSERT_EQ(Hint(), HOME_NAME);
  world.Advance(0.8);  // 1 s after the first press
  Press(forest);
  world.Advance(0.2);
  forest->Owner().SendMessage("OnPress", false);
  EXPECT_EQ(Hint(), FOREST_NAME);
  // The clock is now 3.9 s past the first tile's press but 2.9 s past the second's, so a restore
  // here could come only from the first tile's timer.
  world.Advance(2.7);  // the first tile's time is over: it must not restore
  EXPECT_EQ(Hint(), FOREST_NAME);
  world.Advance(0.5);  // 3.2 s after the second press, plus the fade out
  EXPECT_EQ(Hint(), SELECT_ALBUM_EN);
}

// The second press comes at 2 s and restarts the time: the name is still there at 5 s and gone at
// 5.5 s, which is 3.5 s after that press.
TEST_F(MenuTileTest, PressingTheSameTileAgainExtendsItsName) {
  world.Step();
  Press(home);
  home->Owner().SendMessage("OnPress", false);
  world.Advance(2);
  Press(home);
  home->Owner().SendMessage("OnPress", false);
  world.Advance(3);  // 5 s after the first press, 3 s after the second
  EXPECT_EQ(Hint(), HOME_NAME);
  world.Advance(0.5);
  EXPECT_EQ(Hint(), SELECT_ALBUM_EN);
}

TEST_F(MenuTileTest, ChangingTheLanguageReloadsEveryTile) {
  world.Step();
  // Loads the expected clip through the same store the tiles use, so the comparisons below rely on
  // one path giving one and the same clip.
  auto sound = [this](const MainMenuItem* tile, const char* language) {
    return world.GetEngine().Resources().LoadAudio(NameSound(tile->cardSetId, language));
  };
  for (MainMenuItem* tile : {home, forest}) {
    ASSERT_TRUE(tile->cardSetNameSound);
    EXPECT_EQ(tile->cardSetNameSound, sound(tile, "EN"));
  }
  EXPECT_EQ(home->nameLabel->Text(), HOME_NAME);
  app::MyLang::SetLanguage(app::LangCode::DE);
  for (MainMenuItem* tile : {home, forest}) {
    ASSERT_TRUE(tile->cardSetNameSound);
    EXPECT_EQ(tile->cardSetNameSound, sound(tile, "DE"));
  }
  app::MyLang::SetLanguage(app::LangCode::FR);  // no French name sounds
  // The field has to become empty; keeping the German clip would speak the name in the wrong
  // language.
  EXPECT_FALSE(home->cardSetNameSound);
  EXPECT_FALSE(forest->cardSetNameSound);
}

// ---- start-up and back key ----

// The menu camera (engine camera, drag camera, start-up) over a row three screens wide on a
// 1280 x 720 screen, with the "press back again" hint.
class MainScreenTest : public ::testing::Test {
 protected:
  // Cells centred at 0, 1280 and 2560 make a row from -640 to 3200. A view 1280 wide therefore
  // stays inside it while the camera's x is between 0 and 2560. sceneX is where the scene itself
  // places the camera.
  void Build(float sceneX = 0) {
    engine::Engine::BuildScope scope(world.GetEngine());
    SceneObject* root = world.GetEngine().CreateObject("UI Root");
    root->AddComponent<toolkit::UiRoot>()->manualHeight = 720;
    SceneObject* row = root->CreateChild("Row");
    for (int i = 0; i < 3; ++i) {
      SceneObject* cell = row->CreateChild("Cell" + std::to_string(i));
      cell->GetTransform().SetLocalPosition({1280.0f * static_cast<float>(i), 0, 0});
      cell->AddComponent<toolkit::TextureWidget>()->SetSize(1280, 720);
    }
    cameraObject = root->CreateChild("MenuCamera");
    cameraObject->GetTransform().SetLocalPosition({sceneX, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<app::MyDraggableCamera>()->rootForBounds = row;
    SceneObject* hintObject = root->CreateChild("hintMessageSun");
    hint = hintObject->AddComponent<app::MyButton>();
    // The hint starts hidden, so a test that sees it visible knows the back key brought it up.
    hintObject->SetActive(false);
    init = cameraObject->AddComponent<app::MainScreenInit>();
    init->hintMessageSun = hint;
  }
  float CameraX() const { return cameraObject->GetTransform().LocalPosition().x; }
  bool Quit() { return world.GetEngine().QuitRequested(); }

  NavigationWorld world;
  SceneObject* cameraObject = nullptr;
  app::MainScreenInit* init = nullptr;
  app::MyButton* hint = nullptr;
};

// The first press only opens the half-second window; the second, about 0.4 s later, falls inside
// it.
TEST_F(MainScreenTest, ASecondBackPressWithinHalfASecondQuits) {
  Build();
  world.Step();
  world.PressBack();
  world.Advance(0.4);
  EXPECT_FALSE(Quit());
  world.PressBack();
  EXPECT_TRUE(Quit());
}

TEST_F(MainScreenTest, OneBackPressShowsTheHintHalfASecondLaterForTheHintTime) {
  Build();
  world.Step();
  world.PressBack();
  world.Advance(0.45);
  EXPECT_FALSE(hint->ButtonVisible());
  world.Advance(0.1);
  EXPECT_TRUE(hint->ButtonVisible());
  // -1 means that no press is waiting for a second one.
  EXPECT_FLOAT_EQ(init->startTime, -1);
  world.Advance(1.6);
  EXPECT_TRUE(hint->ButtonVisible());
  world.Advance(0.5);
  EXPECT_FALSE(hint->ButtonVisible());
  // A later press starts a new window rather than quitting.
  world.PressBack();
  EXPECT_FALSE(Quit());
  world.PressBack();
  EXPECT_TRUE(Quit());
}

// At 1.5 s the half-second window is long over, so it is the visible hint that lets this press
// quit.
TEST_F(MainScreenTest, ABackPressWhileTheHintShowsQuits) {
  Build();
  world.Step();
  world.PressBack();
  world.Advance(1.5);  // the hint has been showing for a second
  ASSERT_TRUE(hint->ButtonVisible());
  EXPECT_FALSE(Quit());
  world.PressBack();
  EXPECT_TRUE(Quit());
}

TEST_F(MainScreenTest, BackPressesAreIgnoredWhileADialogBlocksTheToolkit) {
  Build();
  SceneObject* colliderCamera = world.GetEngine().CreateObject("ColliderCamera");
  colliderCamera->SetActive(false);
  world.GetEngine().CreateObject("DialogToolkitCollider")->AddComponent<app::DialogToolkitCollider>()->colliderCamera =
      colliderCamera;
  world.Step();
  // Passing true blocks the toolkit, as the next check confirms, and false frees it again.
  app::DialogToolkitCollider::EnaDisable(true);
  ASSERT_FALSE(app::DialogToolkitCollider::IsToolkitEnabled());
  world.PressBack();
  world.PressBack();
  EXPECT_FALSE(Quit());
  // The blocked presses must not open a window either, or the first press after the dialog would
  // already quit.
  EXPECT_FLOAT_EQ(init->startTime, -1);
  app::DialogToolkitCollider::EnaDisable(false);
  world.PressBack();
  world.PressBack();
  EXPECT_TRUE(Quit());
}

// With the settings locked, leaving takes the grown-up's gesture that opens the settings: a
// three-second hold. A toddler's presses, however fast, only show how.
TEST_F(MainScreenTest, WithTheSettingsLockedOnlyABackKeyHeldThreeSecondsQuits) {
  app::AppSettings::SetLongTapToChangeLanguage(true);
  Build();
  world.Step();
  // Six presses about 0.1 s apart would quit at the second one if the settings were not locked.
  for (int i = 0; i < 6; ++i) {
    world.PressBack();
    world.Advance(0.1);
  }
  EXPECT_FALSE(Quit());
  EXPECT_TRUE(hint->ButtonVisible());
  engine::Input& input = world.GetEngine().GetInput();
  input.KeyDown(engine::KeyCode::Escape);
  world.Advance(2.9);
  EXPECT_FALSE(Quit());
  EXPECT_TRUE(hint->ButtonVisible());  // it stays while the key is held
  world.Advance(0.2);
  EXPECT_TRUE(Quit());
  input.KeyUp(engine::KeyCode::Escape);
}

// The what text becomes part of the test's name, so it has to be unique and made of letters and
// digits. storedX is used only when stored is true.
struct CameraCase {
  const char* what;
  bool stored;
  float storedX;
  float shownX;
};

class CameraRestoreTest : public MainScreenTest, public ::testing::WithParamInterface<CameraCase> {};

// The first frame drawn already shows the view where it stays.
TEST_P(CameraRestoreTest, TheStoredCameraPositionIsRestoredInsideTheRowFromTheFirstFrame) {
  const CameraCase& c = GetParam();
  if (c.stored) app::Params::Put("CameraPosX", c.storedX);
  // 640 differs from each stored value, so a camera still at 640 shows that the scene's own
  // position was kept.
  Build(640);
  world.Step();
  EXPECT_FLOAT_EQ(CameraX(), c.shownX);
  world.Step();
  EXPECT_FLOAT_EQ(CameraX(), c.shownX);
}

// The row ends at 3200 and half the view is 640, so 100000 is pulled back to 3200 - 640 = 2560.
// Zero lies inside the row but is still treated as nothing stored.
INSTANTIATE_TEST_SUITE_P(Cases, CameraRestoreTest,
                         ::testing::Values(CameraCase{"NoneStored", false, 0, 640},
                                           CameraCase{"ZeroCountsAsNone", true, 0, 640},
                                           CameraCase{"InsideTheRow", true, 1500, 1500},
                                           CameraCase{"BeyondTheRowsEnd", true, 100000, 2560}),
                         [](const auto& test) { return std::string(test.param.what); });

struct ResizeCase {
  const char* name;
  float startX;
  int widthPx, heightPx;
  float endX;
};

class MenuResizeTest : public MainScreenTest, public ::testing::WithParamInterface<ResizeCase> {};

// The row is 3 cells of 1280 x 720 from x = -640; the view is 720 units high.
TEST_P(MenuResizeTest, TheViewKeepsItsLeftEdgeOnTheRowAndStaysInsideIt) {
  const ResizeCase& c = GetParam();
  Build(c.startX);
  world.Step(3);
  // Makes sure the start position was not moved by the row's limits, since the expected end is
  // worked out from it.
  ASSERT_FLOAT_EQ(CameraX(), c.startX);
  world.SetScreenSize(c.widthPx, c.heightPx);
  world.Step(3);
  EXPECT_FLOAT_EQ(CameraX(), c.endX);
}

// From 1280 the left edge is 1280 - 640 = 640. At 1920 x 720 half the view is 960, giving 1600; at
// 1024 x 768 the view is 960 wide, giving 640 + 480 = 1120. From 2560 the left edge is 1920, and
// 1920 + 960 = 2880 would pass the row's end, so the camera stops at 3200 - 960 = 2240.
INSTANTIATE_TEST_SUITE_P(Cases, MenuResizeTest,
                         ::testing::Values(ResizeCase{"Wider", 1280, 1920, 720, 1600},
                                           ResizeCase{"FourByThree", 1280, 1024, 768, 1120},
                                           ResizeCase{"WiderAtTheRowsEnd", 2560, 1920, 720, 2240}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainScreenTest, TheLanguageButtonStoresTheCameraPositionAndOpensTheSettings) {
  int settingsOpened = 0;
  world.GetEngine().RegisterScene(app::Levels::Settings, "Settings", [&](engine::Scene&) { ++settingsOpened; });
  Build(1500);
  world.Step();
  cameraObject->SendMessage("OnButtonLanguageClick");
  // Checked before the next frame: the position is stored during the click, while the menu camera
  // still exists. It is the key the restore tests fill.
  EXPECT_FLOAT_EQ(app::Params::Get<float>("CameraPosX"), 1500);
  world.Step();
  EXPECT_EQ(settingsOpened, 1);
}

}  // namespace
