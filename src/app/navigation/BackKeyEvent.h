#pragma once
// Raises backKeyEvent when the back key goes down, but only for the newest instance alive (or
// always, with ignoreKeyLevel): a dialog that carries one, opened over a screen that carries one,
// takes the back key for itself, and the screen gets it back when the dialog goes.
#include "engine/Event.h"
#include "engine/Component.h"

namespace app {

class BackKeyEvent : public engine::Component {
 public:
  engine::Event<> backKeyEvent;
  bool ignoreKeyLevel = false;
  int myKeyLevel = 0;

  // The level of the newest instance alive; 0 when none.
  static int BackKeyLevel() { return backKeyLevel; }
  static void ResetForTests() { backKeyLevel = 0; }

  std::string_view TypeName() const override { return "BackKeyEvent"; }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static int backKeyLevel;
  bool _counted = false;  // an instance destroyed before its first frame never counted itself
};

}  // namespace app
