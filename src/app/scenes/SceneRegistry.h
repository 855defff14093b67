#pragma once
// Every scene of the app by build index. A new scene is one more line in RegisterScenes.
namespace engine {
class Engine;
}

namespace app {

void RegisterScenes(engine::Engine& engine);

}  // namespace app
