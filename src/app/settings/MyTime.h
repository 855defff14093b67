#pragma once
// A smoothed frame time for components that want one without spikes. One MyTime component in
// a scene moves the process-wide average every frame; a single long frame raises it by 10 % at
// most.
#include <string_view>

#include "engine/Component.h"

namespace app {

class MyTime : public engine::Component {
 public:
  static constexpr float TimeSmothFactor = 0.1f;

  static float deltaTime() { return averageDeltaTime; }
  // The next average after a frame of `frameSecs`.
  static float Smooth(float average, float frameSecs);
  static void ResetForTests() { averageDeltaTime = 0.02f; }

  std::string_view TypeName() const override { return "MyTime"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  static float averageDeltaTime;
};

}  // namespace app
