#pragma once
// Scene 90: every kind of toolkit widget on the left half of the screen (pictures, atlas
// sprites, outlined labels in several alphabets, a clipping panel with a grid, an anchored
// widget, a button). The right half is left for the canvas UI's widgets.
namespace engine {
class Scene;
}

namespace app {

constexpr int GALLERY_SCENE_INDEX = 90;
void BuildGalleryScene(engine::Scene& scene);

}  // namespace app
