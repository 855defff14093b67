#pragma once
// A headless world with a recording renderer and one canvas (reference 1920 x 1080, matched by
// height) for the canvas tests, with helpers to add rectangles and to touch the screen.
#include <gtest/gtest.h>

#include <string>

#include "canvas/Canvas.h"
#include "canvas/CanvasImage.h"
#include "canvas/RectTransform.h"
#include "engine/SceneObject.h"
#include "support/RecordingRenderer.h"
#include "support/TestWorld.h"

namespace canvas_tests {

class CanvasFixture : public ::testing::Test {
 protected:
  CanvasFixture() {
    auto renderer = std::make_unique<testing_support::RecordingRenderer>(engine::Vector2{1920, 1080});
    recorder = renderer.get();
    world.GetEngine().GetBackend().renderer = std::move(renderer);
    root = world.Create("Canvas");
    canvas = root->AddComponent<canvas::Canvas>();
    canvas->matchWidthOrHeight = 1;
  }

  // A rectangle of `size` placed with its centre at `center` (canvas units from the lower-left
  // corner of `parent`, the canvas by default).
  engine::SceneObject* AddRect(std::string name, engine::Vector2 center, engine::Vector2 size,
                               engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = (parent ? parent : root)->CreateChild(std::move(name));
    canvas::RectTransform& rt = canvas::GetOrAddRect(*o);
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = center;
    rt.sizeDelta = size;
    return o;
  }
  canvas::CanvasImage* AddImage(std::string name, engine::Vector2 center, engine::Vector2 size,
                                engine::SceneObject* parent = nullptr) {
    return AddRect(std::move(name), center, size, parent)->AddComponent<canvas::CanvasImage>();
  }

  engine::Input& GetInput() { return world.GetEngine().GetInput(); }
  void Down(engine::Vector2 p, int finger = 0) { GetInput().PointerDown(finger, p); world.Step(); }
  void Move(engine::Vector2 p, int finger = 0) { GetInput().PointerMove(finger, p); world.Step(); }
  void Up(engine::Vector2 p, int finger = 0) { GetInput().PointerUp(finger, p); world.Step(); }
  void Tap(engine::Vector2 p, int finger = 0) { Down(p, finger); Up(p, finger); }

  testing_support::TestWorld world;
  testing_support::RecordingRenderer* recorder = nullptr;
  engine::SceneObject* root = nullptr;
  canvas::Canvas* canvas = nullptr;
};

}  // namespace canvas_tests
