#include "app/navigation/MainCanvas.h"

#include "canvas/Canvas.h"
#include "engine/Log.h"

namespace app {

engine::Handle<canvas::Canvas> MainCanvas::instance;

canvas::Canvas* MainCanvas::GetCanvas() {
  canvas::Canvas* canvas = instance.Get();
  if (!canvas) engine::Log::Error("MainCanvas.GetCanvas() == null");
  return canvas;
}

void MainCanvas::Awake() {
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
