#pragma once
// A white rounded rectangle drawn in code as a sliced canvas sprite: its corners keep their
// radius (one canvas unit per pixel) at any size, and a canvas image tints it with its colour.
// A size of twice the radius makes a circle. Made on the running engine's renderer: share one
// among the images of a dialog.
#include <memory>

namespace canvas {
class Sprite;
}

namespace app {

std::shared_ptr<canvas::Sprite> RoundedRectSprite(int radiusPx);

}  // namespace app
