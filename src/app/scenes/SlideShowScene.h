#pragma once
// Scene 5, the slide show: two card views (cardView1, cardView2), each a study card with the
// card's name under it seen through a camera of its own, blended one into the other by the
// camera transition of the controller; the back button (buttonBack) above them.
namespace engine {
class Scene;
}

namespace app {

void BuildSlideShowScene(engine::Scene& scene);

}  // namespace app
