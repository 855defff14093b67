#pragma once
// Scene 0, the main menu: a title, a dragged row of card-set tiles seen through the menu camera,
// the shared hint label, the language button that opens the settings, the "press back again"
// hint, and the process-wide services.
namespace engine {
class Scene;
}

namespace app {

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace app
