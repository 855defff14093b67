#pragma once
// The one registry of the canvas on which dialogs are opened (popups, the parental gate, the
// social links). Registers the canvas on its own object when created; a second registry, or one
// on an object without a canvas, fails with MainCanvasException and the first one stays.
#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class Canvas;
}

namespace app {

class MainCanvasException : public std::runtime_error {
 public:
  explicit MainCanvasException(const std::string& message) : std::runtime_error(message) {}
};

class MainCanvas : public engine::Component {
 public:
  static constexpr const char* TAG = "Main Canvas";  // the tag of the main canvas's object

  // The registered canvas; none logs "MainCanvas.GetCanvas() == null".
  static canvas::Canvas* GetCanvas();
  // The canvas of the first active object tagged TAG; none logs "Main Canvas tag not found!".
  static canvas::Canvas* FindByTag();
  static void ResetForTests() { instance = nullptr; }

  std::string_view TypeName() const override { return "MainCanvas"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Handle<canvas::Canvas> instance;
  bool _registered = false;  // only the registry that registered clears the registration
};

}  // namespace app
