#include "app/scenes/SceneRegistry.h"

#include "app/scenes/DemoScene.h"
#include "app/scenes/GalleryScene.h"
#include "engine/Engine.h"

namespace app {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene(0, "Demo", BuildDemoScene);  // until the main menu lands
  engine.RegisterScene(GALLERY_SCENE_INDEX, "Gallery", BuildGalleryScene);
}

}  // namespace app
