#pragma once
// Settings for an object and everything below it on a canvas: an alpha multiplied into every
// graphic below, whether the controls below react to the pointer, and whether the graphics
// below can be hit by it at all.
#include "engine/Component.h"

namespace canvas {

class CanvasGroup : public engine::Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  // false: pointers pass through to what lies beneath

  std::string_view TypeName() const override { return "CanvasGroup"; }
};

}  // namespace canvas
