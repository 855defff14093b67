#pragma once
// Quits the app when its object is destroyed.
#include "engine/Component.h"

namespace app {

class ApplicationQuitWhenDestroyed : public engine::Component {
 public:
  std::string_view TypeName() const override { return "ApplicationQuitWhenDestroyed"; }

 protected:
  void OnDestroy() override;
};

}  // namespace app
