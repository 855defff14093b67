#pragma once
// Scene 4, the settings: a title, three switches bound to the user settings (capital letters,
// long tap to leave the exam, random card order), the language choice as a row of flags with the
// chosen one framed, and a back button; the back key returns to the main menu too.
namespace engine {
class Scene;
}

namespace app {

void BuildSettingsScene(engine::Scene& scene);

}  // namespace app
