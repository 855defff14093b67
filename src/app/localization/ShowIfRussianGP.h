#pragma once
// Shows its object only in Russian on a Google Play build (checked once, when the scene starts),
// and gives the layout group around it the bottom padding that suits the object's visibility.
#include <string_view>

#include "app/localization/ShowHideOnStart.h"
#include "engine/Lifetime.h"

namespace canvas {
class LayoutGroup;
}

namespace app {

class ShowIfRussianGP : public ShowHideOnStart {
 public:
  engine::Handle<canvas::LayoutGroup> layoutGroup;  // optional
  int bottomPaddingShown = 30;
  int bottomPaddingHidden = 40;

  std::string_view TypeName() const override { return "ShowIfRussianGP"; }

 protected:
  void Start() override;
  bool KeepsObject() const override;
};

}  // namespace app
