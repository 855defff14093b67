#include "app/scenes/ExamScene.h"

#include <string>

#include "app/exam/BalloonGenerator.h"
#include "app/exam/DebugAutoExamOnOff.h"
#include "app/exam/DebugAutoExamSwitch.h"
#include "app/exam/Exam.h"
#include "app/exam/ExamLayout.h"
#include "app/exam/Stars.h"
#include "app/navigation/BackKeyButton.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/ProcessServices.h"
#include "app/scenes/RewardTemplates.h"
#include "app/scenes/StudyCardTemplate.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyButton.h"
#include "app/ui/MyLabel.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Side = toolkit::Anchor::Side;

// ---- layout, in UI units of a 1080-unit-high screen ----
struct ExamLook {
  static constexpr int DESIGN_HEIGHT = 1080;
  static constexpr int CARD_LAYER = 8;
  static constexpr int HUD_LAYER = 9;
  static constexpr int BALLOON_LAYER = 10;
  static constexpr Color BACKGROUND{0.99f, 0.95f, 0.84f, 1};
  static constexpr int LANDSCAPE_CARDS = 4;  // a 2 x 2 grid
  static constexpr int PORTRAIT_CARDS = 3;   // one above the other
  static constexpr int NO_SIGN_SIZE_PX = 256;

  static constexpr float EDGE = 95;  // centre of a corner button from the screen's edges
  static constexpr float BACK_SIZE = 130;
  // The long-tap hint: over the name's place at the bottom, clear of the button it speaks of, in
  // up to two lines that fit the narrowest screen.
  static constexpr float HINT_FONT = 56;
  static constexpr float HINT_LINE_WIDTH = 460;  // a phone held upright is 498 units wide
  static constexpr Color HINT_COLOR{0.20f, 0.12f, 0.05f, 0.88f};
  static constexpr float NAME_Y = 95;  // the name above the bottom edge
  static constexpr float NAME_FONT = 96;
  static constexpr float NAME_WIDTH_SHARE = 0.92f;  // a longer name gets a smaller font
  static constexpr Vector2 NAME_BAND{8000, 170};
  static constexpr Color NAME_BAND_COLOR{0.20f, 0.12f, 0.05f, 0.55f};
  static constexpr float AUTO_EXAM_SIZE = 110;
  static constexpr Vector2 DEBUG_CORNER{150, 150};  // the hidden tap area of the developer switch
};

using L = ExamLook;

// Works out the bands kept free above and below the cards from the sizes of what stands there,
// plus 10 units of air. The top is 95 + 130 / 2 + 10 = 170 and the bottom 95 + 170 / 2 + 10 = 190,
// so a change to the back button or the name band moves the cards too.
ExamLayoutValues LayoutValues() {
  ExamLayoutValues values;
  values.topBar = L::EDGE + L::BACK_SIZE / 2 + 10;
  values.bottomBar = L::NAME_Y + L::NAME_BAND.y / 2 + 10;
  values.starSize = RewardLook::STAR_SIZE;
  return values;
}

// One screen card: the white card "Frame" behind the picture "Image" (its tap area), and the
// error sign "NoSign" over it. The exam's layout sizes and moves it.
void AddScreenCard(MenuUiKit& kit, SceneObject* cards, int index, SceneObject* exam,
                   const std::shared_ptr<engine::Texture>& noSign) {
  // The child names come from constants of ExamLayout and StudyCard, not from literals, so a
  // renamed part stays in step with those classes. The card itself starts at the origin with no
  // useful size.
  SceneObject* card = kit.Child(cards, "examCard" + std::to_string(index), {0, 0});
  card->AddComponent<StudyCard>();
  card->AddComponent<engine::Animation>();
  kit.Sprite(kit.Child(card, std::string(ExamLayout::FRAME_NAME), {0, 0}), "tile_frame", {1, 1}, true, 1);

  SceneObject* image = kit.Child(card, std::string(StudyCard::IMAGE_NAME), {0, 0});
  image->AddComponent<toolkit::TextureWidget>();
  image->AddComponent<engine::BoxCollider>();  // a unit box: the picture's scale is its frame
  auto* tap = image->AddComponent<MyButton>();
  // Every card reports to the same exam object under the same function name; the tap sits on the
  // picture, not on the frame or the sign.
  tap->messageTarget = exam;
  tap->functionName = "OnCardClicked";

  SceneObject* sign = kit.Child(card, std::string(StudyCard::NO_SIGN_NAME), {0, 0});
  auto* signWidget = sign->AddComponent<toolkit::TextureWidget>();
  signWidget->SetTexture(noSign);
  // The texture is set at once but the widget stays off, so a new card shows no error sign until
  // the widget is enabled. The texture itself is shared by all the cards.
  signWidget->SetEnabled(false);
  sign->GetTransform().SetLocalPosition({0, 0, -1});
}

// Builds the card's name with a band behind it. The text starts empty at depth 40 and the band
// lies at 35; both stay below the hint's 45 and 46, which share this place on the screen.
MyLabel* AddInfoLabel(MenuUiKit& kit, SceneObject* hud) {
  SceneObject* o = kit.Anchored(hud, "infoLabel", Side::Bottom, {0, L::NAME_Y});
  kit.Text(o, L::NAME_FONT, {}, 40)->SetLineWidth(0);
  auto* label = o->AddComponent<MyLabel>();
  label->maxWidthScreenPercent = L::NAME_WIDTH_SHARE;
  kit.Band(kit.Child(o, "Band", {0, 0}), L::NAME_BAND, L::NAME_BAND_COLOR, 35);
  return label;
}

// Builds the long-tap hint, inactive until it is activated. Its band is as large as the name's but
// more opaque (0.88 against 0.55), because it has to cover a name that may be showing beneath it.
MyButton* AddHint(MenuUiKit& kit, SceneObject* hud) {
  SceneObject* o = kit.Anchored(hud, "hintMessage", Side::Bottom, {0, L::NAME_Y});
  toolkit::Label* text = kit.Text(o, L::HINT_FONT, "HINT_LONG_PRESS", 46);
  text->SetLineWidth(L::HINT_LINE_WIDTH);
  text->SetFitSize({L::HINT_LINE_WIDTH, L::NAME_BAND.y});
  kit.Band(kit.Child(o, "Band", {0, 0}), L::NAME_BAND, L::HINT_COLOR, 45);  // over the name
  auto* hint = o->AddComponent<MyButton>();
  hint->buttonAlfa = 1;
  o->SetActive(false);
  return hint;
}

// The developer's automatic-exam button (a tap answers, a double tap ends the exam after this
// question) and the hidden corner that shows it.
void AddAutoExam(MenuUiKit& kit, SceneObject* hud, SceneObject* exam) {
  SceneObject* button = kit.Anchored(hud, "autoExamButton", Side::TopRight, {-L::EDGE - 150, -L::EDGE});
  kit.Sprite(button, "button_play", {L::AUTO_EXAM_SIZE, L::AUTO_EXAM_SIZE});
  kit.Button(button, {L::AUTO_EXAM_SIZE, L::AUTO_EXAM_SIZE}, exam, "OnAutoExamClick");
  // A second MyButton on the same object: the one from kit.Button sends OnAutoExamClick, this one
  // answers double clicks only. Both share the object's tap area.
  auto* twice = button->AddComponent<MyButton>();
  twice->messageTarget = exam;
  twice->functionName = "OnAutoExamDoubleClick";
  twice->trigger = MyButton::Trigger::DoubleClick;
  auto* onOff = button->AddComponent<DebugAutoExamOnOff>();
  onOff->autoExamButton = button;

  // Offset by half its size, the 150-unit square fills the corner exactly, from 0 to 150 units off
  // both edges. The button's centre is 245 units from the right edge and it is 110 wide, so it
  // spans 190 to 300 and leaves 40 units between the two. Enlarging either one can make them
  // overlap.
  SceneObject* corner =
      kit.Anchored(hud, "debugAutoExamSwitch", Side::TopRight, {-L::DEBUG_CORNER.x / 2, -L::DEBUG_CORNER.y / 2});
  corner->AddComponent<engine::BoxCollider>()->size = {L::DEBUG_CORNER.x, L::DEBUG_CORNER.y, 0};
  auto* debugSwitch = corner->AddComponent<DebugAutoExamSwitch>();
  debugSwitch->soundOn = engine::Engine::Current().Resources().LoadAudio(MenuLook::TOGGLE_SOUND);
  debugSwitch->soundOff = kit.ClickSound();
  debugSwitch->target = onOff;
}

// Creates one marker per star and gives the same markers, in the same order, to Stars and to the
// layout, so index k means the same place in both. The layout must already exist when this is
// called.
Stars* AddStars(SceneObject* root, ExamLayout* layout) {
  SceneObject* row = root->CreateChild("Stars");
  row->SetLayer(L::HUD_LAYER);
  auto* stars = row->AddComponent<Stars>();
  stars->starTemplate = MakeStarTemplate(L::HUD_LAYER);
  for (int k = 0; k < Stars::STAR_COUNT; ++k) {
    SceneObject* marker = row->CreateChild("StarPosition" + std::to_string(k));
    marker->SetLayer(L::HUD_LAYER);
    stars->starPositions.emplace_back(marker);
    layout->starPositions.emplace_back(marker);
  }
  return stars;
}

// The balloons get a camera of their own at depth 2, above the HUD's 1, which is what brings them
// in front of the stars and buttons. The generator and its AudioSource share one object.
BalloonGenerator* AddBalloons(SceneObject* root) {
  SceneObject* camera = root->CreateChild("BalloonCamera");
  AddUiCamera(camera, L::BALLOON_LAYER, 2, engine::Camera::ClearFlags::Nothing);
  SceneObject* balloons = root->CreateChild("Balloons");
  balloons->SetLayer(L::BALLOON_LAYER);
  balloons->AddComponent<engine::AudioSource>();
  auto* generator = balloons->AddComponent<BalloonGenerator>();
  generator->balloonTemplate = MakeBalloonTemplate(L::BALLOON_LAYER);
  generator->sound = engine::Engine::Current().Resources().LoadAudio(RewardLook::REWARD_TUNE);
  return generator;
}

}  // namespace

void BuildExamScene(engine::Scene& scene) {
  AddScreenLog(scene, "Exam");
  engine::ResourceStore& resources = engine::Engine::Current().Resources();

  SceneObject* root = scene.CreateObject("UI Root");
  auto* uiRoot = root->AddComponent<toolkit::UiRoot>();
  uiRoot->manualHeight = L::DESIGN_HEIGHT;
  uiRoot->minimumWidth = MenuLook::DESIGN_MIN_WIDTH;  // a screen held upright: the units of the others
  SceneObject* cardCamera = root->CreateChild("ExamCamera");
  cardCamera->SetTag("MainCamera");
  AddUiCamera(cardCamera, L::CARD_LAYER, 0, engine::Camera::ClearFlags::SolidColor, L::BACKGROUND);
  cardCamera->AddComponent<engine::AudioListener>();
  SceneObject* hudCameraObject = root->CreateChild("HudCamera");
  engine::Camera* hudCamera = AddUiCamera(hudCameraObject, L::HUD_LAYER, 1, engine::Camera::ClearFlags::Nothing);

  // ---- the exam and its cards ----
  MenuUiKit cardKit(L::CARD_LAYER, nullptr);
  SceneObject* examObject = cardKit.Child(root, "Exam", {0, 0});
  examObject->AddComponent<engine::AudioSource>();  // the praise
  auto* layout = examObject->AddComponent<ExamLayout>();
  layout->values = LayoutValues();
  SceneObject* cards = cardKit.Child(examObject, "Cards", {0, 0});
  cards->AddComponent<engine::AudioSource>();  // shared by the cards: one speaks at a time
  const int cardCount = engine::Screen::Width() >= engine::Screen::Height() ? L::LANDSCAPE_CARDS : L::PORTRAIT_CARDS;
  const auto noSign = MakeNoSignTexture(L::NO_SIGN_SIZE_PX);
  for (int k = 0; k < cardCount; ++k) AddScreenCard(cardKit, cards, k, examObject, noSign);

  // ---- over the cards ----
  SceneObject* hud = root->CreateChild("Hud");
  hud->SetLayer(L::HUD_LAYER);
  MenuUiKit kit(L::HUD_LAYER, hudCamera);
  SceneObject* back = kit.Anchored(hud, "buttonBack", Side::TopLeft, {L::EDGE, -L::EDGE});
  kit.Sprite(back, "button_back", {L::BACK_SIZE, L::BACK_SIZE});
  MyButton* buttonBack = kit.Button(back, {L::BACK_SIZE, L::BACK_SIZE}, examObject, "");
  buttonBack->longClickSound = resources.LoadAudio("Common/Sounds/long_click");
  back->AddComponent<BackKeyButton>()->button = buttonBack;  // the back key as the button, long tap or not

  auto* exam = examObject->AddComponent<Exam>();
  exam->layout = layout;
  exam->buttonBack = buttonBack;
  exam->hintMessage = AddHint(kit, hud);
  exam->infoLabel = AddInfoLabel(kit, hud);
  exam->soundWrong = resources.LoadAudio("Common/Sounds/wrong");
  exam->stars = AddStars(root, layout);
  exam->balloonGenerator = AddBalloons(root);
  AddAutoExam(kit, hud, examObject);
}

}  // namespace app
