#pragma once
// Clips everything below the object to the object's rectangle (on screen, axis-aligned), for
// pointers too: a scroll view's viewport carries one.
#include "engine/Component.h"

namespace canvas {

class RectMask : public engine::Component {
 public:
  std::string_view TypeName() const override { return "RectMask"; }
};

}  // namespace canvas
