#include "app/scenes/SceneRegistry.h"

#include "app/scenes/DemoScene.h"
#include "engine/Engine.h"

namespace app {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(0, "Demo", BuildDemoScene);  // until the main menu lands
}

}  // namespace app
