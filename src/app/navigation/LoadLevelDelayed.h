#pragma once
// Loads the scene `scene` `delay` seconds (frame time) after its own scene started.
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace app {

class LoadLevelDelayed : public engine::Component {
 public:
  float delay = 2;
  int scene = 1;  // build index

  std::string_view TypeName() const override { return "LoadLevelDelayed"; }

 protected:
  void Start() override { StartSequence(LoadLater()); }

 private:
  engine::Sequence LoadLater();
};

}  // namespace app
