/*
 * Builds the about screen in one pass: camera and click sound, a canvas around a panel of fixed
 * size, then the header, the grid of links, the row of promoted apps and the like question. The
 * panel's About component is made before the panel's children, because the header fills in its
 * label pointers and the links call its handlers. Buttons reach About, FacebookOpen and AdBlock
 * through engine handles, so a click after such a component is gone does nothing. One parental
 * gate template is shared by the panel, the Facebook button and the app blocks.
 */
#include "app/scenes/AboutScene.h"

#include <iterator>
#include <string>
#include <vector>

#include "app/ads/AdBlock.h"
#include "app/ads/AppInfo.h"
#include "app/gate/About.h"
#include "app/gate/DoYouLikeThisApp.h"
#include "app/gate/FacebookOpen.h"
#include "app/gate/HideRateButtonIfDisliked.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/localization/LocalizeText.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/navigation/ProcessBackKey.h"
#include "app/ui/MyPopupOpener.h"
#include "app/scenes/CanvasDialogKit.h"
#include "app/scenes/DialogLayer.h"
#include "app/scenes/LikeDialogTemplate.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/ParentalGateTemplate.h"
#include "app/scenes/ProcessServices.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasButton.h"
#include "canvas/CanvasImage.h"
#include "canvas/CanvasText.h"
#include "canvas/RectTransform.h"
#include "canvas/Sprite.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/Atlas.h"

namespace app {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Canvas units: the panel and its margin fit the screen.
struct AboutLayout {
  static constexpr float SCREEN_MARGIN = 40;
  static constexpr int CAMERA_LAYER = 9;
  static constexpr Vector2 PANEL{1400, 1000};
  static constexpr Color PANEL_COLOR{1, 1, 1, 0.9f};
  static constexpr float HEADER_Y = 880;  // centre of the header row from the panel's bottom
  static constexpr float ICON_SIZE = 170;
  static constexpr float ICON_X = 140;
  static constexpr float TEXT_LEFT = 260;
  static constexpr float NAME_FONT = 76;
  static constexpr float VERSION_FONT = 40;
  static constexpr float CLOSE_SIZE = 120;
  static constexpr float CLOSE_MARGIN = 30;
  static constexpr float LINKS_TOP_Y = 700;  // centre of the first row of links
  // Links 106 high leave 14 between rows. The fourth row, needed when all ten links show, is
  // centred at 340 and ends at 287, above the app blocks, whose top is at 240.
  static constexpr float LINK_ROW_STEP = 120;
  static constexpr Vector2 LINK{420, 106};
  // Centres for links 420 wide: they cover 40 to 460, 490 to 910 and 940 to 1360 of the panel's
  // 1400, with gaps of 30. A wider LINK needs new centres.
  static constexpr float LINK_COLUMN_X[] = {250, 700, 1150};
  static constexpr float LINK_FONT = 34;  // two lines fit a button
  // The sibling products' blocks along the bottom.
  static constexpr float BLOCKS_Y = 135;  // centre of a block
  static constexpr float BLOCK_STEP = 250;
  static constexpr Vector2 BLOCK{230, 210};
  static constexpr float BLOCK_ICON = 130;
  static constexpr float BLOCK_FONT = 34;
  static constexpr Vector2 AD_TAG{120, 40};
  static constexpr float AD_TAG_FONT = 26;
};

using L = AboutLayout;

// A link of the dialog: the button's name, its caption's key and the About handler it calls.
struct Link {
  const char* name;
  const char* key;
  // Null for a link that a component on its own button opens instead of About.
  void (About::*handler)();
  enum class Shown { Always, RussianOrUkrainian, Russian } shown = Shown::Always;
};

// The rate button comes last: it may hide when the screen starts, and leaves no gap then.
constexpr Link LINKS[] = {
    {"buttonWebsite", "ABOUT_WEBSITE", &About::OnWebsiteClick},
    {"buttonAllApplications", "ABOUT_ALL_APPS", &About::OnAllApplicationsClick},
    {"buttonFacebook", "ABOUT_FACEBOOK", nullptr},  // FacebookOpen: the social app first
    {"buttonYoutube", "ABOUT_YOUTUBE", &About::OnYoutubeClick},
    {"buttonVKontakte", "ABOUT_VKONTAKTE", &About::OnVKontakteClick, Link::Shown::RussianOrUkrainian},
    {"buttonPrivacyPolicy", "ABOUT_PRIVACY_POLICY", &About::OnPrivacyPolicyClick},
    {"buttonEmail", "ABOUT_EMAIL", &About::OnEmailClick},
    {"buttonPurchase", "ABOUT_FULL_VERSION", &About::OnPurchaseClick},
    {"buttonHowToBuyInRussia", "ABOUT_HOW_TO_BUY_IN_RUSSIA", &About::HowToBuyInRussia, Link::Shown::Russian},
    {"buttonRate", "ABOUT_RATE_IT_GOOGLEPLAY", &About::OnRateClick},
};

// Asked for each link while the screen is built, so the choice rests on the language of that
// moment.
bool IsShown(const Link& link) {
  const LangCode language = MyLang::CurrentLanguage();
  switch (link.shown) {
    case Link::Shown::Always: return true;
    case Link::Shown::RussianOrUkrainian: return language == LangCode::RU || language == LangCode::UK;
    case Link::Shown::Russian: return language == LangCode::RU;
  }
  // Reached only by a value outside the enumerators, which then counts as shown.
  return true;
}

using K = CanvasDialogKit;

// Fixes the caption's font at LINK_FONT; an empty `onClick` gives a button whose own listener only
// plays the sound.
canvas::CanvasButton* Button(SceneObject* parent, const char* name, const char* key, Vector2 centre, Vector2 size,
                             engine::AudioSource* sound, std::function<void()> onClick) {
  return K::Button(parent, name, key, centre, size, L::LINK_FONT, sound, std::move(onClick));
}

// Hands About its two labels with no text in them yet. With a null `closeSprite` the close button
// is still made, just without its picture.
void AddHeader(SceneObject* panel, About* about, const std::shared_ptr<canvas::Sprite>& closeSprite) {
  K::Picture(panel, "AppIcon", {L::ICON_X, L::HEADER_Y}, {L::ICON_SIZE, L::ICON_SIZE},
          K::TextureSprite("AdIcons/" + std::string(AppInfo::IdName(AppInfo::Id()))))
      ->raycastTarget = false;
  // The width left between the icon and the close button: 1400 - 260 - 120 - 2 * 30 = 960. The
  // texts run from 260 to 1220 and stop 30 short of the button.
  const Vector2 textSize{L::PANEL.x - L::TEXT_LEFT - L::CLOSE_SIZE - 2 * L::CLOSE_MARGIN, 90};
  const float textX = L::TEXT_LEFT + textSize.x / 2;
  // The name's box holds a whole line of its large font (its line height is about 1.6 times the font).
  const Vector2 nameSize{textSize.x, 130};
  about->labelAppName = K::Text(panel, "labelAppName", {textX, L::HEADER_Y + 45}, nameSize, L::NAME_FONT, MenuLook::INK,
                                canvas::CanvasText::HorizontalAlign::Left);
  about->labelVersion = K::Text(panel, "labelVersion", {textX, L::HEADER_Y - 50}, textSize, L::VERSION_FONT,
                             MenuLook::INK, canvas::CanvasText::HorizontalAlign::Left);
  // 90 in from the panel's right and top edges, which gives (1310, 910).
  const Vector2 closeCentre = L::PANEL - Vector2{L::CLOSE_MARGIN + L::CLOSE_SIZE / 2, L::CLOSE_MARGIN + L::CLOSE_SIZE / 2};
  K::Picture(panel, "buttonClose", closeCentre, {L::CLOSE_SIZE, L::CLOSE_SIZE}, closeSprite)
      ->Owner()
      .AddComponent<canvas::CanvasButton>()
      ->onClick.AddListener([about = engine::Handle<About>(about)] {
        if (about) about->CloseDialog();
      });
}

// Fills the grid from left to right, then downwards. `slot` counts only the links that are shown,
// so one skipped for its language leaves no hole and the later ones move up.
void AddLinks(SceneObject* panel, About* about, const engine::ObjectTemplate& gate, engine::AudioSource* sound) {
  const engine::Handle<About> handle(about);
  int slot = 0;
  for (const Link& link : LINKS) {
    if (!IsShown(link)) continue;
    // Integer division picks the row: slot 4 gives column 1 and row 1, so the centre is (700,
    // 580).
    const Vector2 centre{L::LINK_COLUMN_X[slot % 3], L::LINKS_TOP_Y - L::LINK_ROW_STEP * static_cast<float>(slot / 3)};
    ++slot;
    std::function<void()> onClick;
    // Stays empty for a link without a handler; its button still gets the click sound from the
    // kit.
    if (link.handler)
      onClick = [handle, handler = link.handler] {
        if (handle) (handle.Get()->*handler)();
      };
    canvas::CanvasButton* button = Button(panel, link.name, link.key, centre, L::LINK, sound, std::move(onClick));
    if (!link.handler) {  // on the button, so that only its own gate's answer opens the page
      auto* facebook = button->Owner().AddComponent<FacebookOpen>();
      facebook->parentalGateTemplate = gate;
      // Added as a second listener because FacebookOpen sits on the button and can only be made
      // once the button exists.
      button->onClick.AddListener([opener = engine::Handle<FacebookOpen>(facebook)] {
        if (opener) opener->OpenFacebook();
      });
    }
    // The rate link is recognised by its handler, not by its name, so giving the entry another
    // handler would also take this component away.
    if (link.handler == &About::OnRateClick) button->Owner().AddComponent<HideRateButtonIfDisliked>();
  }
}

// The maker's other apps, each an advertisement: icon, name and the "Ad" mark.
constexpr AppInfo::ID PROMOTED[] = {AppInfo::ID::Kirrun, AppInfo::ID::Solvey, AppInfo::ID::Brennic,
                                    AppInfo::ID::Fandrow, AppInfo::ID::Yoskel};

// Puts an AdBlock and a ParentalGateOpenURL of its own on each block, apart from the one on the
// panel.
void AddAdBlocks(SceneObject* panel, const engine::ObjectTemplate& gate, engine::AudioSource* sound) {
  const int count = static_cast<int>(std::size(PROMOTED));
  // Centres the row: 700 - 250 * 4 / 2 = 200, so the blocks stand at 200, 450, 700, 950 and 1200.
  // With a sixth app the first centre would be 75 and its block would stick out 40 past the
  // panel's left edge.
  float x = L::PANEL.x / 2 - L::BLOCK_STEP * static_cast<float>(count - 1) / 2;
  for (const AppInfo::ID id : PROMOTED) {
    SceneObject* o = K::Box(panel, "adBlock" + std::string(AppInfo::IdName(id)), {x, L::BLOCKS_Y}, L::BLOCK);
    x += L::BLOCK_STEP;
    o->AddComponent<canvas::CanvasImage>()->color = Color{1, 1, 1, 0};  // the tap area
    auto* block = o->AddComponent<AdBlock>();
    block->appId = id;
    o->AddComponent<ParentalGateOpenURL>()->parentalGateTemplate = gate;
    // Sets the icon's top flush with the block's: 210 - 65 = 145. That leaves 80 below the icon,
    // of which the name's box takes the lowest 60.
    const float iconY = L::BLOCK.y - L::BLOCK_ICON / 2;
    block->appIcon = K::Picture(o, "Icon", {L::BLOCK.x / 2, iconY}, {L::BLOCK_ICON, L::BLOCK_ICON}, nullptr);
    // Taps pass through the icon to the block's transparent image, on the object that carries the
    // button.
    block->appIcon->raycastTarget = false;
    block->appLabel = K::Text(o, "Name", {L::BLOCK.x / 2, 30}, {L::BLOCK.x, 60}, L::BLOCK_FONT, MenuLook::INK,
                           canvas::CanvasText::HorizontalAlign::Center);
    // Hangs the mark over the icon's upper left corner, at (90, 200): it covers 30 to 150 across
    // and 180 to 220 upwards, so it reaches 20 left of the icon and 10 above the block.
    const Vector2 tagCentre{L::BLOCK.x / 2 - L::BLOCK_ICON / 2 + L::AD_TAG.x / 2 - 20, iconY + L::BLOCK_ICON / 2 - 10};
    SceneObject* tag = K::Box(o, "adSign", tagCentre, L::AD_TAG);
    tag->AddComponent<canvas::CanvasImage>()->color = DialogLook::AD_MARK;
    tag->GetComponent<canvas::CanvasImage>()->raycastTarget = false;
    K::Text(tag, "Text", {L::AD_TAG.x / 2, L::AD_TAG.y / 2}, L::AD_TAG, L::AD_TAG_FONT, MenuLook::INK,
         canvas::CanvasText::HorizontalAlign::Center)
        ->Owner()
        .AddComponent<LocalizeText>()
        ->key = "AD_MARK";
    auto* button = o->AddComponent<canvas::CanvasButton>();
    button->onClick.AddListener([sound, handle = engine::Handle<AdBlock>(block)] {
      if (sound) sound->Play();
      if (handle) handle->OpenAppUrl();
    });
  }
}

// The like question on its day; "yes" brings in the rate button at once.
void AddLikeQuestion(SceneObject* panel) {
  panel->AddComponent<MyPopupOpener>()->popupTemplate = MakeLikeDialogTemplate();
  // Runs when the dialog has closed. A recorded dislike leaves the rate button as it is; otherwise
  // the button is switched on without waiting for the next visit.
  panel->AddComponent<DoYouLikeThisApp>()->onDialogClosed = [panel = engine::Handle<SceneObject>(panel)](MyPopup&) {
    if (!panel || DoYouLikeThisApp::UserDislikeTheApp()) return;
    // The name has to match the rate entry in LINKS, or nothing is switched on.
    if (SceneObject* rate = panel->Find("buttonRate")) rate->SetActive(true);
  };
}

}  // namespace

void BuildAboutScene(engine::Scene& scene) {
  scene.CreateObject("ProcessBackKey")->AddComponent<ProcessBackKey>()->backLevelNo = Levels::MainMenu;
  AddScreenLog(scene, "About");
  AddDialogLayer(scene);
  const engine::ObjectTemplate gate = MakeParentalGateTemplate();

  SceneObject* cameraObject = scene.CreateObject("AboutCamera");
  cameraObject->SetTag("MainCamera");
  AddUiCamera(cameraObject, L::CAMERA_LAYER, 0, engine::Camera::ClearFlags::SolidColor);
  cameraObject->AddComponent<engine::AudioListener>();
  // One source plays the click for the links and the app blocks; the close button is not given it.
  auto* sound = cameraObject->AddComponent<engine::AudioSource>();
  sound->clip = engine::Engine::Current().Resources().LoadAudio(MenuLook::CLICK_SOUND);

  // The panel plus 40 on each side gives a fit of 1480 by 1080 units.
  SceneObject* canvasObject =
      &K::AddCanvas(scene, "Canvas", L::PANEL + Vector2{L::SCREEN_MARGIN, L::SCREEN_MARGIN} * 2)->Owner();

  SceneObject* panel = canvasObject->CreateChild("About");
  canvas::GetOrAddRect(*panel).sizeDelta = L::PANEL;
  panel->AddComponent<canvas::CanvasImage>()->color = L::PANEL_COLOR;
  auto* about = panel->AddComponent<About>();
  panel->AddComponent<ParentalGateOpenURL>()->parentalGateTemplate = gate;
  const auto atlas = toolkit::Atlas::Load("UI");
  AddHeader(panel, about, atlas ? AtlasCanvasSprite(*atlas, "button_close") : nullptr);
  AddLinks(panel, about, gate, sound);
  AddAdBlocks(panel, gate, sound);
  AddLikeQuestion(panel);
}

}  // namespace app
