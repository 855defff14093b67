#pragma once
// The warning that the child cannot hear the app, on a canvas of its own over a screen: the
// detector, the dimmed cover with its message, the do-not-show box and the two buttons.
namespace engine {
class Scene;
}

namespace app {

void AddMuteWarning(engine::Scene& scene);

}  // namespace app
