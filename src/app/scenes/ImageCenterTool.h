#pragma once
// The image-centre authoring tool on the study screen (`tavimo --author`): the tool's full-screen
// tap area in front of the cards, its cross-hair and outline, and its text on the screen's HUD.
#include <filesystem>
#include <memory>

namespace engine {
class Camera;
class SceneObject;
class Texture;
}  // namespace engine

namespace app {

class CardSelector;
class MyDraggableCamera;

struct ImageCenterToolPlace {
  engine::SceneObject* studyCamera;  // the tool moves with its view
  CardSelector* selector;
  MyDraggableCamera* dragCamera;
  int cardLayer;
  engine::SceneObject* hudRoot;
  engine::Camera* hudCamera;
  int hudLayer;
};

// `centersFile`: where the chosen centres are kept.
void AddImageCenterTool(const ImageCenterToolPlace& place, std::filesystem::path centersFile);

// A white cross-hair with a dark rim of `sizePx` pixels (a ring and four arms off its centre).
std::shared_ptr<engine::Texture> MakeCrossHairTexture(int sizePx);

}  // namespace app
