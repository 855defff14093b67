#pragma once
// Switches a list of scene objects on or off together; buttons call "OnOffObjects" to invert.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class SceneObject;
}

namespace app {

class ShowHideObjects : public engine::Component {
 public:
  bool showObjects = false;
  std::vector<engine::Handle<engine::SceneObject>> objectsToOnOff;

  void OnOffObjects(bool mShowObjects);
  void OnOffObjects() { OnOffObjects(!showObjects); }

  std::string_view TypeName() const override { return "ShowHideObjects"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
};

}  // namespace app
