#include "app/scenes/SlideShowScene.h"

#include <string>

#include "app/exam/SlideShowCardView.h"
#include "app/exam/SlideShowControl.h"
#include "app/navigation/Levels.h"
#include "app/navigation/ProcessBackKey.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/StudyCardTemplate.h"
#include "app/ui/MyButton.h"
#include "app/ui/MyLabel.h"
#include "canvas/CameraTransition.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/Label.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Side = toolkit::Anchor::Side;

// ---- layout, in UI units of a 1080-unit-high screen ----
struct SlideShowLayout {
  static constexpr int DESIGN_HEIGHT = 1080;
  static constexpr int VIEW_LAYERS[2] = {10, 11};
  static constexpr int HUD_LAYER = 12;
  static constexpr float HUD_DEPTH = 10;  // above the views and their transition
  static constexpr Color BACKGROUND = Color{0.93f, 0.95f, 0.98f, 1};
  static constexpr float TRANSITION_SECS = 1;

  static constexpr float EDGE = 95;  // centre of the back button from the screen's edges
  static constexpr float BACK_SIZE = 130;

  static constexpr float NAME_Y = 85;  // the name label above the bottom edge
  static constexpr float NAME_FONT = 96;
  static constexpr Vector2 NAME_BAND{8000, 2 * NAME_Y};  // down to the edge
  static constexpr Color TEXT_OUTLINE = Color{0.10f, 0.14f, 0.24f, 1};
  static constexpr Color BAND = Color{0.08f, 0.10f, 0.16f, 0.38f};
};

using L = SlideShowLayout;

// A view: its camera, its card (a tap on it goes to `control`) and the name label under it, all
// on `layer`.
SlideShowCardView* BuildCardView(SceneObject* parent, std::string name, int layer, SceneObject* control) {
  SceneObject* view = parent->CreateChild(std::move(name));
  view->SetLayer(layer);
  SceneObject* cameraObject = view->CreateChild("Camera");
  engine::Camera* camera = AddUiCamera(cameraObject, layer, 0, engine::Camera::ClearFlags::SolidColor, L::BACKGROUND);
  MakeStudyCardTemplate({}, control, layer, "OnCardClicked").Instantiate(view);

  // The band stays while the name comes and goes.
  MenuUiKit kit(layer, camera);
  kit.Band(kit.Anchored(view, "Band", Side::Bottom, {0, L::NAME_Y}), L::NAME_BAND, L::BAND, 0);
  SceneObject* labelObject = kit.Anchored(view, "infoLabel", Side::Bottom, {0, L::NAME_Y});
  toolkit::Label* text = kit.Text(labelObject, L::NAME_FONT);
  text->SetEffectColor(L::TEXT_OUTLINE);
  text->SetEffectDistance(L::NAME_FONT / 24);
  text->SetLineWidth(0);
  auto* label = labelObject->AddComponent<MyLabel>();

  auto* cardView = view->AddComponent<SlideShowCardView>();
  cardView->infoLabel = label;
  return cardView;
}

}  // namespace

void BuildSlideShowScene(engine::Scene& scene) {
  scene.CreateObject("ProcessBackKey")->AddComponent<ProcessBackKey>()->backLevelNo = Levels::MainMenu;

  SceneObject* root = scene.CreateObject("UI Root");
  auto* uiRoot = root->AddComponent<toolkit::UiRoot>();
  uiRoot->manualHeight = L::DESIGN_HEIGHT;
  uiRoot->minimumWidth = MenuLook::DESIGN_MIN_WIDTH;  // a screen held upright: the units of the others

  SceneObject* controlObject = root->CreateChild("SlideShow");
  auto* control = controlObject->AddComponent<SlideShowControl>();
  auto* transition = controlObject->AddComponent<canvas::CameraTransition>();
  transition->durationSecs = L::TRANSITION_SECS;
  transition->style = canvas::CameraTransition::Style::CrossFade;

  // The cards of both views speak through one source: a card that starts stops the other.
  SceneObject* cards = root->CreateChild("Cards");
  cards->AddComponent<engine::AudioSource>();
  control->cardView1 = BuildCardView(cards, "cardView1", L::VIEW_LAYERS[0], controlObject);
  control->cardView2 = BuildCardView(cards, "cardView2", L::VIEW_LAYERS[1], controlObject);

  SceneObject* hudCamera = root->CreateChild("HudCamera");
  engine::Camera* hud = AddUiCamera(hudCamera, L::HUD_LAYER, L::HUD_DEPTH, engine::Camera::ClearFlags::Nothing);
  hudCamera->AddComponent<engine::AudioListener>();
  MenuUiKit kit(L::HUD_LAYER, hud);
  SceneObject* back = kit.Anchored(root, "buttonBack", Side::TopLeft, {L::EDGE, -L::EDGE});
  kit.Sprite(back, "button_back", {L::BACK_SIZE, L::BACK_SIZE});
  control->buttonBack = kit.Button(back, {L::BACK_SIZE, L::BACK_SIZE}, controlObject, "ExitLevel");
}

}  // namespace app
