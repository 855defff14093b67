#pragma once
// Keeps its object at a side or corner of a container widget, or of a camera's view when there
// is no container: the point of that side, moved by relativeOffset (fractions of the container's
// or view's size) and by pixelOffset (UI units). The container may change at run time.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"
#include "toolkit/Widget.h"

namespace toolkit {

class Anchor : public engine::Component {
 public:
  enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

  Side side = Side::Center;
  engine::Handle<Widget> container;
  // The camera whose view is used without a container; none: the first camera that draws this
  // object's layer.
  engine::Handle<engine::Camera> uiCamera;
  engine::Vector2 relativeOffset{0, 0};
  engine::Vector2 pixelOffset{0, 0};

  std::string_view TypeName() const override { return "Anchor"; }
  void SetContainer(Widget* widget) { container = widget; }
  // Places the object now.
  void Apply();

 protected:
  void Update() override { Apply(); }

 private:
  engine::Camera* FindCamera() const;
};

}  // namespace toolkit
