#pragma once
// Scene 1, the study screen: the chosen set's cards in a row of full-screen cells seen through a
// drag camera, with the card's name on a soft band under it and the screen's buttons above.
#include <filesystem>

namespace engine {
class Scene;
}

namespace app {

void BuildStudyScene(engine::Scene& scene);
// The same screen with the image-centre authoring tool, which keeps the chosen centres in
// `centersFile` (`tavimo --author`).
void BuildAuthoringStudyScene(engine::Scene& scene, const std::filesystem::path& centersFile);

}  // namespace app
