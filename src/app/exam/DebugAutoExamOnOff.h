#pragma once
// Developer aid: the automatic-exam button. The process-wide switch debugAutoExamON (off when the
// app starts; toggled by DebugAutoExamSwitch) decides whether the button shows: when its object is
// created, or refreshed, it shows autoExamButton when the switch is on and deactivates its own
// object otherwise. The button's click answers the question right, its double click ends the
// exam after this question (Exam::OnAutoExamClick, OnAutoExamDoubleClick).
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class SceneObject;
}

namespace app {

class DebugAutoExamOnOff : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> autoExamButton;

  static bool debugAutoExamON() { return _debugAutoExamON; }
  // Flips the switch and logs "debugAutoExamON = True" or "... False"; returns the new state.
  static bool Toggle();
  static void ResetForTests() { _debugAutoExamON = false; }

  // Shows or hides the button by the switch.
  void Refresh();

  std::string_view TypeName() const override { return "DebugAutoExamOnOff"; }

 protected:
  void Awake() override { Refresh(); }

 private:
  static bool _debugAutoExamON;
};

}  // namespace app
