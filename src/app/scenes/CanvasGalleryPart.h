#pragma once
// The canvas UI's part of the gallery scene, on the right half of the screen: a text, a
// picture, a toggle, a drop-down of the seven languages with their flags, a row laid out by a
// layout group, and a small dialog panel that opens with its tween and closes with its button.
namespace engine {
class Scene;
}

namespace app {

void BuildCanvasGalleryPart(engine::Scene& scene);

}  // namespace app
