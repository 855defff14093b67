/*
 * Projects two markers to screen pixels and derives from the rectangle between them the camera's
 * viewport, its orthographic size and the drag scale. The work is done in LateUpdate, so it sees
 * the positions the markers were given in this frame's updates. Without a marker, a camera or a
 * screen size the last values stay.
 */
#include "app/ui/MyViewPort.h"

#include "app/study/MyDraggableCamera.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "toolkit/UiRoot.h"

namespace app {

void MyViewPort::Awake() {
  mCam = GetComponent<engine::Camera>();
  mRoot = toolkit::UiRoot::Find(&Owner());
  if (!dragCam) dragCam = GetComponent<MyDraggableCamera>();
}

void MyViewPort::LateUpdate() {
  if (!topLeft || !bottomRight || !mCam) return;
  engine::Camera* source = sourceCamera ? sourceCamera.Get() : engine::Camera::Main();
  if (!source) return;
  const engine::Vector3 p1 = source->WorldToScreenPoint(topLeft->GetTransform().Position());
  const engine::Vector3 p2 = source->WorldToScreenPoint(bottomRight->GetTransform().Position());
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (width <= 0 || height <= 0) return;

  // Screen y grows upward, so the bottom edge comes from p2. On a 1000 by 500 screen, p1 (100,
  // 400) and p2 (600, 150) give x 0.1, y 0.3, width 0.5 and height 0.5.
  const engine::Rect rect{p1.x / width, p2.y / height, (p2.x - p1.x) / width, (p1.y - p2.y) / height};
  if (mCam->rect != rect) mCam->rect = rect;
  // fullSize belongs to a viewport of full screen height; half the height gets half the size, so
  // objects keep their size in pixels.
  const float size = fullSize * rect.height;
  if (mCam->orthographicSize != size && !fixedSize) {
    mCam->orthographicSize = size;
    return;  // the drag scale follows in the next frame
  }
  const float heightPx = p1.y - p2.y;
  // A manualHeight of 800 over 400 pixels gives 2, before the pixel size adjustment divides it.
  // The height test also keeps out markers that are level or upside down.
  if (dragCam && mRoot && heightPx > 0)
    dragCam->scale.x = static_cast<float>(mRoot->manualHeight) / heightPx / mRoot->PixelSizeAdjustment();
}

}  // namespace app
