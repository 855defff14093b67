#pragma once
// Base of the components that keep their object only for some languages or seasons: the rule is
// evaluated once before the first frame (not again on a language change); when it does not hold,
// the object is deactivated.
#include "engine/Component.h"

namespace app {

class ShowHideOnStart : public engine::Component {
 protected:
  void Start() override;
  // Whether the object stays active.
  virtual bool KeepsObject() const = 0;
};

}  // namespace app
