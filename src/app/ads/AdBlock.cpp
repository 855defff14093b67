/*
 * Start settles which product the block advertises, or switches the block off, and the label, icon
 * and analytics all follow from that choice. UpdateLabel then runs from Start, from the language
 * listener and from OnEnable, and does work only when the language has changed. OpenAppUrl is
 * reached by name through the message table and uses the appId that Start left behind.
 */
#include "app/ads/AdBlock.h"

#include <string>

#include "app/analytics/FBA.h"
#include "app/gate/OutboundLink.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/localization/MyLang.h"
#include "canvas/CanvasImage.h"
#include "canvas/CanvasText.h"
#include "canvas/Sprite.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace app {

namespace {
using ID = AppInfo::ID;
}  // namespace

bool AdBlock::isLogged = false;
int AdBlock::loggedInFrame = -1;

void AdBlock::Start() {
  const AppInfo* current = &AppInfo::CurrentAppInfo();
  const AppInfo* product = AppInfo::Get(appId);
  // The null test on product must stay ahead of the last condition, which dereferences it.
  if ((hideForGooglePlayPass && AppInfo::IsGooglePlayPassBuild()) || !product || appId == AppInfo::Id() ||
      (product->fullVersionAppInfo && product->fullVersionAppInfo == current)) {
    Owner().SetActive(false);
    return;
  }
  const bool freeWithFullEdition = appId == ID::TavimoFree || appId == ID::Solvey || appId == ID::Kirrun;
  // The switch comes before name is built, so label, icon path and events all use the full
  // edition's id.
  if (AppInfo::IsFullVersion() && freeWithFullEdition && product->fullVersionAppInfo)
    appId = product->fullVersionAppInfo->id;
  const std::string name(AppInfo::IdName(appId));
  UpdateLabel();
  _listener.Subscribe([this] { UpdateLabel(); });
  const int frame = engine::Time::FrameCount();
  // If the first block starts in frame 40, others starting in frame 40 still report; one starting
  // in frame 41 does not.
  if (!isLogged || frame == loggedInFrame) {
    FBA::LogEvent("AdBlock_Init", AppInfo::IsAppInstalled(appId) ? "YES" : "NOP", name);
    isLogged = true;
    loggedInFrame = frame;
  }

  const std::string path = "AdIcons/" + name;
  engine::Log::Info("* AdBlock.LoadImage(), path: " + path);
  auto texture = GetEngine().Resources().LoadTexture(path);
  if (!texture) {
    engine::Log::Error("* Sprite not found: " + path);
  } else if (appIcon) {
    appIcon->sprite = canvas::Sprite::Create(std::move(texture), {});
  }
  AppInfo::CheckCrossPromoAppId(appId);
  _started = true;
}

void AdBlock::OnEnable() {
  // Before Start has finished, appId may still change, so no label is made here.
  if (_started) UpdateLabel();
}

void AdBlock::UpdateLabel() {
  const LangCode language = MyLang::CurrentLanguage();
  // An empty mLanguage equals no language, so the first call gets past this test.
  if (mLanguage == language) return;
  const std::string name(AppInfo::IdName(appId));
  if (!appLabel) {
    engine::Log::Error("AppLabel == null, appId:" + name);
    return;
  }
  appLabel->SetText(MyLang::Get(name));
  // Stored only after the text is set, so a call that found no label leaves the next one free to
  // try again.
  mLanguage = language;
}

void AdBlock::OpenAppUrl() {
  const std::string name(AppInfo::IdName(appId));
  AppInfo* product = AppInfo::Get(appId);
  if (!product) return;
  if (product->isAppInstalled()) {
    FBA::LogEvent("AdBlock_Click", "OpenApp", name);
    product->StartAppIfInstalled();
    return;
  }
  FBA::LogEvent("AdBlock_Click", "GoMarket", name);
  OpenOutboundLink(GetComponent<ParentalGateOpenURL>(), product->appDownloadURL(), "AdBlock");
}

const engine::MessageTable* AdBlock::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&AdBlock::OpenAppUrl>("OpenAppUrl"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
