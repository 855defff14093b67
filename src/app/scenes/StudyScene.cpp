/*
 * Builds the study scene as two layers seen by two cameras: a horizontal row of cards under a
 * movable study camera, and a fixed HUD drawn over it by a second one. HudBuilder makes the HUD
 * widgets, whose buttons send messages by name to the study camera's object, where the card
 * selector lives. The selector is added last because it is handed the grid, the card template and
 * the widgets built before it. The normal scene and the authoring scene share one build function
 * and differ in whether the image-centre tool is added.
 */
#include "app/scenes/StudyScene.h"

#include <filesystem>
#include <memory>
#include <string>

#include "app/content/StudyCardsMain.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/localization/MyLocalizedUIWidget.h"
#include "app/navigation/BackToMenuWhenClicked.h"
#include "app/navigation/ProcessBackKey.h"
#include "app/scenes/DialogLayer.h"
#include "app/scenes/ImageCenterTool.h"
#include "app/scenes/ProcessServices.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/StudyCardTemplate.h"
#include "app/study/CardSelector.h"
#include "app/study/CardSelectorInit.h"
#include "app/study/MyDraggableCamera.h"
#include "app/study/SelectNextClick.h"
#include "app/ui/MyButton.h"
#include "app/ui/MyLabel.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/Anchor.h"
#include "toolkit/Atlas.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiCamera.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using Side = toolkit::Anchor::Side;

// ---- layout, in UI units of a 1080-unit-high screen ----
struct StudyLayout {
  static constexpr int DESIGN_HEIGHT = 1080;
  static constexpr int DESIGN_MIN_WIDTH = MenuLook::DESIGN_MIN_WIDTH;  // a narrower screen shows this width
  // The cards and the HUD sit on different layers so that each of the two cameras can be given its
  // own; an object put on the wrong one would go to the wrong camera.
  static constexpr int CARD_LAYER = 8;
  static constexpr int HUD_LAYER = 9;
  static constexpr Color BACKGROUND = Color{0.93f, 0.95f, 0.98f, 1};
  static constexpr float EDGE = 95;  // centre of a corner button from the screen's edges

  static constexpr float BACK_SIZE = 130;
  // 170 of 1080 units is about 15.7 % of the height.
  static constexpr float ARROW_SIZE = 170;  // at least 10 % of the screen height
  static constexpr float ARROW_EDGE = 120;
  static constexpr float CORNER_SIZE = 125;
  // Measured from centre to centre, not the free space: with buttons of 125 units, 150 leaves 25
  // units between them.
  static constexpr float CORNER_GAP = 150;  // between the top-right buttons
  static constexpr float EXAM_SIZE = 260;
  static constexpr Vector2 EXAM_OFFSET{0, 40};
  // Relative to the exam button's centre. The button reaches down to -130 and the band, 100 high,
  // starts at -185 + 50 = -135, so 5 units stay between them.
  static constexpr float EXAM_CAPTION_Y = -185;
  static constexpr Vector2 EXAM_CAPTION_BAND{1300, 100};  // keeps the caption readable on the picture
  static constexpr Vector2 EXAM_CAPTION_TEXT{EXAM_CAPTION_BAND.x - 60, EXAM_CAPTION_BAND.y};
  // The pill is 660 x 130, so its right end is 380 - 330 = 50 units from the screen's edge, and
  // its top is 250 - 65 = 185 below the top. The corner buttons end at 95 + 62.5 = 157.5, so the
  // two do not touch.
  static constexpr Vector2 SLIDE_SHOW_CONFIRM{-380, -250};
  static constexpr Vector2 PILL_SIZE{660, 130};
  static constexpr Vector2 PILL_TEXT{PILL_SIZE.x - 70, PILL_SIZE.y - 20};
  static constexpr engine::Color HOW_TO_BUY_TINT{0.42f, 0.62f, 0.95f, 1};  // a blue pill beside the green one
  // The button's lower edge is at 250 - 55 = 195 units, above the name band, which ends at 170.
  static constexpr Vector2 INFO_BUTTON{-95, 250};
  static constexpr float INFO_SIZE = 110;
  // The badge spans 195 to 425 units from the left edge; the back button ends at 95 + 65 = 160,
  // which leaves 35 units between them.
  static constexpr Vector2 AD_BADGE{310, -95};
  static constexpr Vector2 AD_BADGE_SIZE{230, 90};

  static constexpr float NAME_Y = 85;  // the name label above the bottom edge
  static constexpr float NAME_FONT = 96;
  // The width is meant to run past both sides: at a height of 1080 units, 8000 covers screens up
  // to about 7.4:1. The height is twice NAME_Y because the band is centred there, so it spans 0 to
  // 170.
  static constexpr Vector2 NAME_BAND{8000, 2 * NAME_Y};  // down to the edge
  // At the minimum width of 1440 units this is 1320, a margin of 60 on each side.
  static constexpr Vector2 NAME_TEXT{DESIGN_MIN_WIDTH - 120, 2 * NAME_Y};
  static constexpr float MESSAGE_Y = 90;  // the demo message above the centre
  static constexpr float MESSAGE_FONT = 70;
  static constexpr Vector2 MESSAGE_BAND{8000, 220};
  // The message wraps between the arrows: at the narrowest width 1440 - 2 x (120 + 85 + 25) is
  // 980 units, and the share of a wider screen leaves the arrows more room still.
  static constexpr float MESSAGE_WIDTH_SHARE = 0.68f;
  // The download pill at the foot of the screen: under a product's own picture, which shows
  // smaller and higher up, and over the ground of the other demo cards' pictures.
  static constexpr float PURCHASE_FROM_BOTTOM = 135;
  static constexpr float HOW_TO_BUY_Y = -190;  // above it, clear of the attribution panel
  static constexpr float COPYRIGHT_Y = 400;
  static constexpr Vector2 COPYRIGHT_PANEL{1300, 320};  // the picture's and the sound's credits, five lines
  static constexpr float COPYRIGHT_FONT = 36;
  static constexpr Vector2 COPYRIGHT_TEXT{COPYRIGHT_PANEL.x - 60, COPYRIGHT_PANEL.y - 20};
  // The attribution opens over the demo card's buttons: it is drawn above every other widget and
  // hides what lies under it.
  static constexpr int COPYRIGHT_DEPTH = 40;
  static constexpr Color COPYRIGHT_BACKGROUND = Color{0.08f, 0.10f, 0.16f, 0.92f};
  // The attribution panel ends at 400 + 160 = 560 units. The hint's band is 52 x 1.6 = 83.2 high,
  // so its lower edge is at about 568, just above the panel; a change to either height or position
  // has to keep this gap.
  static constexpr float HINT_Y = 610;  // above the attribution panel
  static constexpr float HINT_FONT = 52;
  static constexpr Vector2 HINT_BAND{COPYRIGHT_PANEL.x, HINT_FONT * 1.6f};
  static constexpr Vector2 HINT_TEXT{HINT_BAND.x - 60, HINT_BAND.y};
  static constexpr float BUTTON_FONT = 60;
  static constexpr Color TEXT_OUTLINE = Color{0.10f, 0.14f, 0.24f, 1};
  static constexpr Color BAND = Color{0.08f, 0.10f, 0.16f, 0.38f};
  static constexpr float BUTTON_ALPHA = 0.95f;
  static constexpr float LONG_PRESS_SECS = 2;
};

using L = StudyLayout;

// Builds the HUD: every object on the HUD layer, anchored to the HUD camera's view.
class HudBuilder {
 public:
  // The atlas, the white texture and the click sound are loaded once here and shared by the
  // widgets made later. `receiver` is the object that gets the buttons' messages, not a component,
  // so it can be passed before the selector is added to it.
  HudBuilder(SceneObject* root, engine::Camera* camera, SceneObject* receiver)
      : _root(root), _camera(camera), _receiver(receiver), _atlas(toolkit::Atlas::Load("UI")) {
    // A single white RGBA pixel: a band stretches it to its size and multiplies it by its colour,
    // so no art is needed for plain rectangles.
    engine::Image white;
    white.Resize(1, 1);
    white.rgba = {255, 255, 255, 255};
    _white = engine::Texture::FromImage(white, "White");
    _click = engine::Engine::Current().Resources().LoadAudio("Common/Sounds/click");
  }

  // An object kept at `offset` from a side of the screen.
  SceneObject* Object(std::string name, Side side, Vector2 offset) {
    // The offset goes to the anchor, not to the local position. Up and right are positive, so
    // offsets from the top or right side are negative to point into the screen.
    SceneObject* o = Child(_root, std::move(name), {0, 0});
    auto* anchor = o->AddComponent<toolkit::Anchor>();
    anchor->side = side;
    anchor->uiCamera = _camera;
    anchor->pixelOffset = offset;
    return o;
  }

  // Places the object relative to its parent without an anchor, so it moves with the parent and is
  // hidden when the parent is made inactive. The layer is set here for each new object, so HUD
  // objects should be made through this method or Object.
  SceneObject* Child(SceneObject* parent, std::string name, Vector2 offset) {
    SceneObject* o = parent->CreateChild(std::move(name));
    o->SetLayer(L::HUD_LAYER);
    o->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    return o;
  }

  toolkit::SpriteWidget* Sprite(SceneObject* o, std::string_view sprite, Vector2 size, bool sliced = false) {
    auto* widget = o->AddComponent<toolkit::SpriteWidget>();
    widget->SetAtlas(_atlas);
    widget->SetSpriteName(std::string(sprite));
    if (sliced) widget->SetType(toolkit::SpriteWidget::Type::Sliced);
    widget->SetSize(size.x, size.y);
    // The HUD's drawing order rests on these depths: bands at 0 or 5, sprites at 10, texts at 20,
    // and the attribution panel at 40 with its text at 41.
    widget->SetDepth(10);
    return widget;
  }

  // Leaves the depth to the caller: a band must lie under its own text but, for the attribution,
  // over the other widgets.
  toolkit::TextureWidget* Band(SceneObject* o, Vector2 size, Color color) {
    auto* band = o->AddComponent<toolkit::TextureWidget>();
    band->SetTexture(_white);
    band->SetColor(color);
    band->SetSize(size.x, size.y);
    return band;
  }

  toolkit::Label* Text(SceneObject* o, float fontSize, std::string key = {}, int depth = 20) {
    auto* label = o->AddComponent<toolkit::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(Color::White());
    label->SetEffect(toolkit::Label::Effect::Outline);
    label->SetEffectColor(L::TEXT_OUTLINE);
    // The outline grows with the font, so large and small texts look alike: a font of 96 gets 4
    // units, one of 60 gets 2.5.
    label->SetEffectDistance(fontSize / 24);
    label->SetDepth(depth);
    // Without a key no localizing component is added, and the text is left to whoever holds the
    // label.
    if (!key.empty()) o->AddComponent<MyLocalizedUIWidget>()->key = std::move(key);
    return label;
  }

  // A button sending `functionName` to the card selector's object; its tap area is `size` (none
  // when empty).
  MyButton* Button(SceneObject* o, Vector2 size, std::string functionName, bool shown) {
    // An empty size gives no collider and no pressed colour, so the object takes no taps itself
    // but can still be handled as a MyButton, as the long-press hint is.
    if (size.x > 0) {
      o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 0};
      o->AddComponent<toolkit::ButtonWidget>()->pressedColor = Color{0.82f, 0.82f, 0.86f, 1};
    }
    auto* button = o->AddComponent<MyButton>();
    button->messageTarget = _receiver;
    // May be empty: the back button and the arrows pass "" because a separate component on the
    // same object handles their click.
    button->functionName = std::move(functionName);
    button->buttonAlfa = L::BUTTON_ALPHA;
    button->sendMessageSound = _click;
    // Sets just the starting state; buttons made hidden are inactive until something activates
    // them.
    o->SetActive(shown);
    return button;
  }

  MyButton* RoundButton(std::string name, std::string_view sprite, float size, Side side, Vector2 offset,
                        std::string functionName, bool shown) {
    SceneObject* o = Object(std::move(name), side, offset);
    Sprite(o, sprite, {size, size});
    // The tap area is the full square around the round art, so taps on its corners count too.
    return Button(o, {size, size}, std::move(functionName), shown);
  }

  // A pill with a localized caption, in the colours of `sprite` times `tint`.
  MyButton* PillButton(std::string name, std::string_view sprite, std::string key, Side side, Vector2 offset,
                       std::string functionName, engine::Color tint = {1, 1, 1, 1}) {
    SceneObject* o = Object(std::move(name), side, offset);
    // Sliced, so the art's ends keep their shape when it is stretched to 660 x 130.
    Sprite(o, sprite, L::PILL_SIZE, true)->SetColor(tint);
    // The child's name "Caption" is also used to look the label up later, so it must not change on
    // its own. The text is fitted into 590 x 110, inside the pill's edges.
    Text(Child(o, "Caption", {0, 4}), L::BUTTON_FONT, std::move(key))->SetFitSize(L::PILL_TEXT);
    // Pills have no `shown` parameter: they all start hidden.
    return Button(o, L::PILL_SIZE, std::move(functionName), false);
  }

  // A text over a dark band. The width is limited in one of two ways: by `textBox`, with a share
  // of 0, or by `lineWidthShare` of the screen, with a box whose width is 0. The bottom name uses
  // the first, the centre message the second.
  MyLabel* InfoLabel(std::string name, Side side, Vector2 offset, float fontSize, Vector2 band, Vector2 textBox,
                     float lineWidthShare) {
    SceneObject* o = Object(std::move(name), side, offset);
    toolkit::Label* text = Text(o, fontSize);
    text->SetLineWidth(0);
    text->SetFitSize(textBox);
    auto* label = o->AddComponent<MyLabel>();
    label->lineWidthScreenPercent = lineWidthShare;
    // The band is a child of the label's object, so it goes when that object is made inactive.
    // Depth 0 puts it under the buttons' sprites at 10, so a pill in the same place is drawn over
    // it.
    Band(Child(o, "Band", {0, 0}), band, L::BAND)->SetDepth(0);
    return label;
  }

 private:
  SceneObject* _root;
  engine::Camera* _camera;
  SceneObject* _receiver;
  std::shared_ptr<toolkit::Atlas> _atlas;
  std::shared_ptr<engine::Texture> _white;
  std::shared_ptr<engine::AudioClip> _click;
};


// The study scene; with `centersFile`, also the image-centre tool that keeps its centres there.
void BuildStudy(engine::Scene& scene, const std::filesystem::path* centersFile) {
  scene.CreateObject("StudyCardsMain")->AddComponent<StudyCardsMain>();
  AddScreenLog(scene, "Study");
  scene.CreateObject("ProcessBackKey")->AddComponent<ProcessBackKey>()->backLevelNo = 0;
  // Kept for the selector, which is given it at the end.
  ParentalGateOpenURL* parentalGate = AddDialogLayer(scene);

  SceneObject* root = scene.CreateObject("UI Root");
  auto* uiRoot = root->AddComponent<toolkit::UiRoot>();
  uiRoot->manualHeight = L::DESIGN_HEIGHT;
  uiRoot->minimumWidth = L::DESIGN_MIN_WIDTH;

  SceneObject* grid = root->CreateChild("Grid");
  grid->SetLayer(L::CARD_LAYER);
  auto* uiGrid = grid->AddComponent<toolkit::Grid>();
  uiGrid->arrangement = toolkit::Grid::Arrangement::Horizontal;
  grid->AddComponent<engine::AudioSource>();  // shared by the cards: one card speaks at a time

  // The study camera moves over the row; it carries the selector (created last, below).
  SceneObject* studyCamera = root->CreateChild("StudyCamera");
  studyCamera->SetTag("MainCamera");
  // Depth 0 and a solid background: this camera starts the frame, and the HUD camera draws after
  // it.
  AddUiCamera(studyCamera, L::CARD_LAYER, 0, engine::Camera::ClearFlags::SolidColor, L::BACKGROUND);
  studyCamera->AddComponent<engine::AudioListener>();

  SceneObject* hudCamera = root->CreateChild("HudCamera");
  // Depth 1 and no clearing, so the HUD is laid over the cards; clearing the colour here would
  // wipe them out.
  engine::Camera* hud = AddUiCamera(hudCamera, L::HUD_LAYER, 1, engine::Camera::ClearFlags::Nothing, L::BACKGROUND);
  SceneObject* hudRoot = root->CreateChild("Hud");
  hudRoot->SetLayer(L::HUD_LAYER);
  // The study camera's object receives the messages because the selector will be added to it
  // below.
  HudBuilder b(hudRoot, hud, studyCamera);

  // ---- buttons and labels ----
  SceneObject* back = b.Object("buttonBack", Side::TopLeft, {L::EDGE, -L::EDGE});
  b.Sprite(back, "button_back", {L::BACK_SIZE, L::BACK_SIZE});
  b.Button(back, {L::BACK_SIZE, L::BACK_SIZE}, "", true);
  back->AddComponent<BackToMenuWhenClicked>();

  // The arrows send no message of their own; SelectNextClick, added once the selector exists,
  // handles their taps.
  MyButton* prev = b.RoundButton("buttonPrev", "button_prev", L::ARROW_SIZE, Side::Left, {L::ARROW_EDGE, 0}, "", false);
  MyButton* next = b.RoundButton("buttonNext", "button_next", L::ARROW_SIZE, Side::Right, {-L::ARROW_EDGE, 0}, "", false);
  MyButton* slideShowSmall = b.RoundButton("buttonSlideShowSmall", "button_slideshow", L::CORNER_SIZE, Side::TopRight,
                                           {-L::EDGE, -L::EDGE}, "OnSlideShowButtonClick", true);
  MyButton* question = b.RoundButton("buttonQuestion", "button_question", L::CORNER_SIZE, Side::TopRight,
                                     {-L::EDGE - L::CORNER_GAP, -L::EDGE}, "OnShowExamButton", true);
  // Takes the same corner as the small slide show button. That one starts shown and this one
  // hidden; showing both at once would put them on top of each other.
  MyButton* closeAd = b.RoundButton("buttonCloseAd", "button_close", L::CORNER_SIZE, Side::TopRight,
                                    {-L::EDGE, -L::EDGE}, "OnButtonCloseAdPressed", false);
  MyButton* slideShowConfirm = b.PillButton("buttonSlideShowConfirm", "toggle_on", "SLIDESHOW_START", Side::TopRight,
                                            L::SLIDE_SHOW_CONFIRM, "OnButtonSlideShowStart");

  MyButton* exam = b.RoundButton("buttonExam", "button_play", L::EXAM_SIZE, Side::Center, L::EXAM_OFFSET,
                                 "OnButtonExamClick", false);
  // A child of the exam button, so the caption and its band appear and disappear with it.
  SceneObject* examCaption = b.Child(&exam->Owner(), "Caption", {0, L::EXAM_CAPTION_Y});
  b.Text(examCaption, L::BUTTON_FONT, "EXAM_START")->SetFitSize(L::EXAM_CAPTION_TEXT);
  b.Band(b.Child(examCaption, "Band", {0, 0}), L::EXAM_CAPTION_BAND, L::BAND)->SetDepth(5);

  MyLabel* infoLabelBottom =
      b.InfoLabel("infoLabelBottom", Side::Bottom, {0, L::NAME_Y}, L::NAME_FONT, L::NAME_BAND, L::NAME_TEXT, 0);
  // The box has no width of its own: the line width comes from the share, at 1440 units 0.68 x
  // 1440, about 979.
  MyLabel* infoLabelCenter = b.InfoLabel("infoLabelCenter", Side::Center, {0, L::MESSAGE_Y}, L::MESSAGE_FONT,
                                         L::MESSAGE_BAND, {0, L::MESSAGE_BAND.y}, L::MESSAGE_WIDTH_SHARE);
  MyButton* purchase = b.PillButton("buttonPurchase", "toggle_on", "DOWNLOAD", Side::Bottom, {0, L::PURCHASE_FROM_BOTTOM},
                                    "OnButtonPurchaseClick");
  MyButton* howToBuy = b.PillButton("buttonHowToInRussia", "toggle_off", "", Side::Center, {0, L::HOW_TO_BUY_Y},
                                    "OnHowToBuyInRussiaClick", L::HOW_TO_BUY_TINT);
  // This caption is fixed text, so the pill was made with an empty key and has no localizing
  // component that could replace it.
  howToBuy->Owner().Find("Caption")->GetComponent<toolkit::Label>()->SetText("Как купить в России?");

  MyButton* copyright = b.RoundButton("buttonCopyright", "toggle_knob", L::INFO_SIZE, Side::BottomRight, L::INFO_BUTTON,
                                      "OnShowCopyrightInfoClick", false);
  // The font is 110 x 0.7 = 77 units, to fit inside the round button. No key is given, as the
  // letter is the same in each language.
  toolkit::Label* info = b.Text(b.Child(&copyright->Owner(), "Caption", {0, 2}), L::INFO_SIZE * 0.7f);
  info->SetText("i");
  info->SetColor(Color::Rgb8(52, 120, 220));

  SceneObject* copyrightInfo = b.Object("labelCopyrightInfo", Side::Bottom, {0, L::COPYRIGHT_Y});
  // The visible parts hang under this child, apart from the object that carries the tap area and
  // the MyButton, which is given the child as its background.
  SceneObject* copyrightBackground = b.Child(copyrightInfo, "Background", {0, 0});
  b.Band(copyrightBackground, L::COPYRIGHT_PANEL, L::COPYRIGHT_BACKGROUND)->SetDepth(L::COPYRIGHT_DEPTH);
  // One depth above the panel, or the nearly opaque background could cover the text.
  toolkit::Label* copyrightText =
      b.Text(b.Child(copyrightBackground, "Text", {0, 0}), L::COPYRIGHT_FONT, {}, L::COPYRIGHT_DEPTH + 1);
  // Lines wrap at 1240 units, and the fit size then holds the wrapped text to a height of 300.
  copyrightText->SetLineWidth(L::COPYRIGHT_TEXT.x);
  copyrightText->SetFitSize(L::COPYRIGHT_TEXT);
  // A short tap asks for the hint that a long press is needed; holding for LONG_PRESS_SECS sends
  // "OnCopyrightInfoClick" instead. Both names must match methods on the receiving object, which
  // the compiler does not check.
  MyButton* labelCopyrightInfo = b.Button(copyrightInfo, L::COPYRIGHT_PANEL, "OnShowLongPressHintClick", false);
  labelCopyrightInfo->background = copyrightBackground;
  labelCopyrightInfo->longClickSecs = L::LONG_PRESS_SECS;
  labelCopyrightInfo->functionNameLongClick = "OnCopyrightInfoClick";

  SceneObject* hint = b.Object("hintMessageLongClick", Side::Bottom, {0, L::HINT_Y});
  b.Text(hint, L::HINT_FONT, "HINT_LONG_PRESS")->SetFitSize(L::HINT_TEXT);
  b.Band(b.Child(hint, "Band", {0, 0}), L::HINT_BAND, L::BAND)->SetDepth(5);
  MyButton* hintMessageLongClick = b.Button(hint, {}, "", false);

  SceneObject* adImage = b.Object("AdImage", Side::TopLeft, L::AD_BADGE);
  b.Sprite(adImage, "badge_new", L::AD_BADGE_SIZE);
  adImage->SetActive(false);

  // ---- the row and its selector ----
  auto* dragCamera = studyCamera->AddComponent<MyDraggableCamera>();
  // The grid, parent of the cards, gives the bounds for the camera's movement.
  dragCamera->rootForBounds = grid;
  // A factor of 0 for y takes the vertical part out of a drag, so the camera moves along the row.
  dragCamera->scale = {1, 0};
  auto* selector = studyCamera->AddComponent<CardSelector>();
  // The drag camera and the selector depend on each other, so both are created before they are
  // linked; the card template below needs the drag camera as well.
  dragCamera->cardSelector = selector;
  studyCamera->AddComponent<CardSelectorInit>();

  selector->uiGrid = uiGrid;
  // Drags on a card go to the drag camera. Taps go to the study camera's object as "OnClick", the
  // template's default message, and so reach the selector there.
  selector->studyCardTemplate = MakeStudyCardTemplate(dragCamera, studyCamera, L::CARD_LAYER);
  selector->buttonNext = next;
  selector->buttonPrev = prev;
  selector->buttonExam = exam;
  selector->buttonSlideShowSmall = slideShowSmall;
  selector->buttonSlideShowConfirm = slideShowConfirm;
  selector->buttonQuestion = question;
  selector->buttonCloseAd = closeAd;
  selector->buttonPurchase = purchase;
  selector->buttonCopyright = copyright;
  selector->labelCopyrightInfo = labelCopyrightInfo;
  selector->hintMessageLongClick = hintMessageLongClick;
  selector->AdImage = adImage;
  selector->infoLabelBottom = infoLabelBottom;
  selector->infoLabelCenter = infoLabelCenter;
  selector->buttonHowToInRussia = howToBuy;
  selector->parentalGateOpenURL = parentalGate;
  // The same component serves both arrows, with the direction as the one difference: false steps
  // back, true forward.
  for (auto [button, forward] : {std::pair{prev, false}, std::pair{next, true}}) {
    auto* click = button->Owner().AddComponent<SelectNextClick>();
    click->cardSelector = selector;
    click->forwardDirection = forward;
  }
  // Added last because the tool needs the finished selector, the drag camera and both cameras'
  // layers.
  if (centersFile)
    AddImageCenterTool({studyCamera, selector, dragCamera, L::CARD_LAYER, hudRoot, hud, L::HUD_LAYER}, *centersFile);
}

}  // namespace

// The null path means no image-centre tool; apart from that the two scenes are built alike.
void BuildStudyScene(engine::Scene& scene) { BuildStudy(scene, nullptr); }

void BuildAuthoringStudyScene(engine::Scene& scene, const std::filesystem::path& centersFile) {
  // Passed by address because the shared function takes a pointer, where null stands for the
  // normal scene.
  BuildStudy(scene, &centersFile);
}

}  // namespace app
