#pragma once
// Offers the settings lock on the settings screen, the first time it opens and each time after
// until a grown-up has answered: with the lock off, the dialog of the MyPopupOpener on the same
// object opens and says in words what the lock does; it takes an answer only from a held button
// (a small child who opened the settings by chance can answer nothing, and the settings stay
// covered meanwhile). "Lock" switches the lock on through `lockToggle`, the screen's switch,
// which stores it; either answer is stored under PREFS_ANSWERED and the offer does not come
// again. Closed without an answer (the back key), it comes again the next time.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class Toggle;
}

namespace app {

class SettingsLockOffer : public engine::Component {
 public:
  static constexpr const char* PREFS_ANSWERED = "SettingsLockOfferAnswered";

  engine::Handle<canvas::Toggle> lockToggle;  // none: the setting is switched on directly

  static bool IsAnswered();
  // The grown-up's answer: lock the settings, or not now.
  void Answer(bool lock);

  std::string_view TypeName() const override { return "SettingsLockOffer"; }

 protected:
  void Start() override;
};

}  // namespace app
