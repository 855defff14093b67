#pragma once
// Scene 1, the study screen: the chosen set's cards in a row of full-screen cells seen through a
// drag camera, with the card's name on a soft band under it and the screen's buttons above.
namespace engine {
class Scene;
}

namespace app {

void BuildStudyScene(engine::Scene& scene);

}  // namespace app
