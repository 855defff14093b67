#pragma once
// A sibling product's block on a canvas: its icon, its localized name and the mark that tells it
// is an advertisement. A tap starts the product when it is installed and otherwise opens its
// store page, behind the ParentalGateOpenURL on the same object when the gate is on. A block for the running product or
// its own full edition hides itself; in a full edition a free product's block advertises that
// product's full edition.
#include <optional>

#include "app/ads/AppInfo.h"
#include "app/localization/LangCode.h"
#include "app/localization/LanguageListener.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class CanvasImage;
class CanvasText;
}  // namespace canvas

namespace app {

class AdBlock : public engine::Component {
 public:
  AppInfo::ID appId = AppInfo::ID::NOT_DEFINED;
  engine::Handle<canvas::CanvasText> appLabel;
  engine::Handle<canvas::CanvasImage> appIcon;
  bool hideForGooglePlayPass = true;
  std::optional<LangCode> mLanguage;  // the language the label was made for

  // The blocks of the first screen with blocks have reported themselves: each block that starts
  // in the frame of the first one reports once, later ones do not.
  static bool isLogged;
  static int loggedInFrame;

  // Bound to the block's button.
  void OpenAppUrl();

  std::string_view TypeName() const override { return "AdBlock"; }
  const engine::MessageTable* Messages() const override;
  static void ResetForTests() {
    isLogged = false;
    loggedInFrame = -1;
  }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void UpdateLabel();
  bool _started = false;
  LanguageListener _listener;
};

}  // namespace app
