#pragma once
// Where the grown-up links of the about screen and the promotion blocks meet the parental gate.
// The gate answers with the messages "ParentalGateAccept" or "ParentalGateCancel" to the
// components of the object that opened it (and of its ancestors).
#include <string>

namespace engine {
class SceneObject;
}

namespace app {

class GateSeam {
 public:
  // Shows the gate for `receiver`.
  static void OpenGate(engine::SceneObject& receiver);
  // Shows the gate for `owner` and opens `url` once it has been passed.
  static void OpenUrlBehindGate(engine::SceneObject& owner, std::string url);
};

}  // namespace app
