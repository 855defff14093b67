#pragma once
// The parental gate's test world: the study screen's headless world (fake sounds, the repo's
// localization table) with a dialog layer and the gate's sounds; the layer's gate opener also
// writes down the gate's messages. Taps go through the canvas's event system at the controls' tap points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gate/ParentalGate.h"
#include "app/gate/ParentalGateLock.h"
#include "app/gate/ParentalGateOpenURL.h"
#include "app/scenes/DialogLayer.h"
#include "app/scenes/ParentalGateTemplate.h"
#include "app/settings/AppSettings.h"
#include "app/study/StudyWorld.h"
#include "app/ui/DialogToolkitCollider.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasText.h"
#include "canvas/RectTransform.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"

namespace gate_test {

// Writes down the gate's messages that reach its object.
class OutcomeRecorder : public engine::Component {
 public:
  std::vector<std::string> received;
  void ParentalGateAccept() { received.push_back("ParentalGateAccept"); }
  void ParentalGateCancel() { received.push_back("ParentalGateCancel"); }
  const engine::MessageTable* Messages() const override {
    static constexpr engine::MessageHandler handlers[] = {
        engine::Handler<&OutcomeRecorder::ParentalGateAccept>("ParentalGateAccept"),
        engine::Handler<&OutcomeRecorder::ParentalGateCancel>("ParentalGateCancel"),
    };
    static constexpr engine::MessageTable table{handlers};
    return &table;
  }
};

// A tap on a canvas control by name, at its tap point, through the canvas's event system.
inline void TapControl(study_test::StudyWorld& world, const std::string& name) {
  engine::SceneObject* o = world.GetEngine().Find(name);
  ASSERT_NE(o, nullptr) << name;
  const auto at = o->GetComponent<canvas::RectTransform>()->TapPointPx();
  ASSERT_TRUE(at) << name;
  engine::Input& input = world.GetEngine().GetInput();
  input.PointerDown(0, *at);
  world.Step();
  input.PointerUp(0, *at);
  world.Step();
}

// Taps the keypad's buttons of `digits` in their order.
inline void TapDigits(study_test::StudyWorld& world, const std::string& digits) {
  for (char d : digits) TapControl(world, std::string("digit") + d);
}

class GateWorld : public study_test::StudyWorld {
 public:
  GateWorld() {
    for (const char* sound : {"click", "wrong", "pop"}) WriteSound(std::string("Common/Sounds/") + sound, 0.2f);
    {
      engine::Engine::BuildScope scope(GetEngine());
      opener = app::AddDialogLayer(GetEngine().ActiveScene());
      outcomes = opener->Owner().AddComponent<OutcomeRecorder>();
    }
    Step();
  }

  // The gate on screen, if any (one that is closing included).
  app::ParentalGate* Gate() { return GetEngine().FindObjectOfType<app::ParentalGate>(); }
  std::string Entered() { return Gate()->digitsEntered->text; }

  void Tap(const std::string& name) { TapControl(*this, name); }
  void TapDigits(const std::string& digits) { gate_test::TapDigits(*this, digits); }
  void Type(const std::string& text) {
    GetEngine().GetInput().Text(text);
    Step();
  }
  void PressBack() {
    GetEngine().GetInput().KeyDown(engine::KeyCode::Escape);
    Step();
    GetEngine().GetInput().KeyUp(engine::KeyCode::Escape);
  }
  // Opens a gate for `url` and lets it grow to full size.
  void OpenGate(const std::string& url) {
    opener->OpenParentalGateURL(url);
    Advance(0.5);
  }
  static void SetGateSwitch(bool on) {
    static bool gateOn;
    gateOn = on;
    app::AppSettings::SetRemoteReaders([](std::string_view key, bool fallback) { return key == "ParentalGate" ? gateOn : fallback; },
                                       [](std::string_view, int fallback) { return fallback; });
  }

  app::ParentalGateOpenURL* opener = nullptr;
  OutcomeRecorder* outcomes = nullptr;
};

}  // namespace gate_test
