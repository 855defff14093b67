#pragma once
// Scene 0, the main menu: a title, a dragged row of card-set tiles seen through the menu camera,
// the shared hint label, the language button that opens the settings, the "press back again"
// hint, and the process-wide services.
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

void BuildMainMenuScene(engine::Scene& scene);
// The pictures (resource paths) that building the menu decodes, once for each decode, so that
// start-up can decode them ahead. The language's flag is left out: it is small and the language
// is not known that early.
std::vector<std::string> MainMenuPictures();

}  // namespace app
