/*
 * Holds the dialog canvas in a static handle that Awake fills, OnDestroy empties and GetCanvas
 * reads. FindByTag searches the engine's objects instead and does not touch the handle.
 */
#include "app/navigation/MainCanvas.h"

#include "canvas/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace app {

engine::Handle<canvas::Canvas> MainCanvas::instance;

canvas::Canvas* MainCanvas::GetCanvas() {
  canvas::Canvas* canvas = instance.Get();
  if (!canvas) engine::Log::Error("MainCanvas.GetCanvas() == null");
  return canvas;
}

canvas::Canvas* MainCanvas::FindByTag() {
  const std::vector<engine::SceneObject*> tagged = engine::Engine::Current().FindObjectsWithTag(TAG);
  if (tagged.empty()) {
    engine::Log::Error("Main Canvas tag not found!");
    return nullptr;
  }
  // Null, with nothing logged, when the tagged object has no canvas.
  return tagged.front()->GetComponent<canvas::Canvas>();
}

void MainCanvas::Awake() {
  // Throws before _registered is set, so the rejected instance's OnDestroy cannot clear the first
  // one's registration.
  if (instance) throw MainCanvasException("MainCanvas: Duplicate");
  auto* canvas = GetComponent<canvas::Canvas>();
  if (!canvas) throw MainCanvasException("MainCanvas: Canvas script not found");
  instance = canvas;
  _registered = true;
}

void MainCanvas::OnDestroy() {
  if (_registered) instance = nullptr;
  _registered = false;
}

}  // namespace app
