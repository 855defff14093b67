/*
 * Creates the root objects that dialogs need in a scene and wires them together. The canvas is
 * found by its tag, the tap cover is switched through its camera, and the gate gets its popup
 * template here. The returned gate belongs to an object of the scene; the caller gets it so that
 * links can be connected to it.
 */
#include "app/scenes/DialogLayer.h"

#include "app/gate/ParentalGateOpenURL.h"
#include "app/navigation/MainCanvas.h"
#include "app/scenes/MenuSceneKit.h"
#include "app/scenes/ParentalGateTemplate.h"
#include "app/ui/DialogToolkitCollider.h"
#include "canvas/Canvas.h"
#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"

namespace app {

ParentalGateOpenURL* AddDialogLayer(engine::Scene& scene) {
  engine::SceneObject* canvasObject = scene.CreateObject("MainCanvas");
  canvasObject->SetTag(MainCanvas::TAG);
  canvasObject->AddComponent<canvas::Canvas>();
  canvasObject->AddComponent<MainCanvas>();

  // The camera that covers the screen with a tap area while a dialog is open; starts inactive.
  engine::SceneObject* holder = scene.CreateObject("DialogToolkitCollider");
  engine::SceneObject* camera = holder->CreateChild("ColliderCamera");
  AddUiCamera(camera, DialogLayerLook::COLLIDER_LAYER, DialogLayerLook::COLLIDER_CAMERA_DEPTH,
              engine::Camera::ClearFlags::Nothing);
  engine::SceneObject* cover = camera->CreateChild("Cover");
  cover->SetLayer(DialogLayerLook::COLLIDER_LAYER);
  cover->AddComponent<engine::BoxCollider>()->size = {100000, 100000, 0};
  camera->SetActive(false);
  // DialogToolkitCollider sits on the holder, which stays active while its camera child is off, so
  // it can still switch the camera.
  holder->AddComponent<DialogToolkitCollider>()->colliderCamera = camera;

  auto* gate = scene.CreateObject("ParentalGateOpenURL")->AddComponent<ParentalGateOpenURL>();
  gate->parentalGateTemplate = MakeParentalGateTemplate();
  return gate;
}

}  // namespace app
