#pragma once
// Shows its dialog's message in the canvas text on its own object, before its first frame.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace app {

class MyPopup;

class MyPopupMessage : public engine::Component {
 public:
  engine::Handle<MyPopup> myPopup;

  std::string_view TypeName() const override { return "MyPopupMessage"; }

 protected:
  void Start() override;
};

}  // namespace app
