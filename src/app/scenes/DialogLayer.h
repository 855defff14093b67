#pragma once
// The dialog layer of a screen: the main canvas on which popups and the parental gate open (an
// object "MainCanvas" tagged "Main Canvas", registered with MainCanvas, drawn over the screen),
// the collider camera of DialogToolkitCollider, which keeps touches away from the toolkit screen
// beneath while a dialog is open, and the screen's gate before its links out (an object
// "ParentalGateOpenURL" with the app's gate). Every screen that opens dialogs adds it once.
#include "engine/Scene.h"

namespace app {

class ParentalGateOpenURL;

struct DialogLayerLook {
  static constexpr int COLLIDER_LAYER = 10;  // above the screens' own layers
  static constexpr float COLLIDER_CAMERA_DEPTH = 50;
};

ParentalGateOpenURL* AddDialogLayer(engine::Scene& scene);

}  // namespace app
