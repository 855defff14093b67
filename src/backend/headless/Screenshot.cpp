/*
 * Renders, reads the pixels back and hands them to the image codec, stopping at the first step
 * that fails.
 */
#include "backend/headless/Screenshot.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace backend {

bool SaveScreenshot(engine::Engine& engine, const std::string& path) {
  engine::Backend& backend = engine.GetBackend();
  if (!backend.renderer || !backend.images) {
    engine::Log::Error("Error: no renderer for the screenshot " + path);
    return false;
  }
  // Comes before ReadPixels so that changes made since the last frame are in the picture.
  engine.RenderNow();
  engine::Image frame;
  if (!backend.renderer->ReadPixels(frame)) {
    engine::Log::Error("Error: the frame cannot be read for the screenshot " + path);
    return false;
  }
  if (!backend.images->SavePng(frame, path)) return false;
  engine::Log::Info("Screenshot: " + path);
  return true;
}

}  // namespace backend
