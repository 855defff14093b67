#pragma once
// Raises backKeyEvent on the back key while it is the newest receiver of the engine's back key
// (engine::BackKeyReceiver): a dialog that carries one, opened over a screen that carries one,
// takes the back key for itself, and the screen gets it back when the dialog goes. With
// ignoreKeyLevel it hears every press instead and takes it from no one.
#include "app/localization/ChangeEvent.h"
#include "engine/Component.h"
#include "engine/FramePhases.h"

namespace app {

class BackKeyEvent : public engine::Component, public engine::BackKeyReceiver {
 public:
  ChangeEvent backKeyEvent;
  bool ignoreKeyLevel = false;

  std::string_view TypeName() const override { return "BackKeyEvent"; }
  void OnBackKey() override { backKeyEvent.Invoke(); }
  bool HearsEveryBackKey() const override { return ignoreKeyLevel; }
};

}  // namespace app
