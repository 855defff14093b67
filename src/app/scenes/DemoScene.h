#pragma once
// A small scene of the engine at work, shown while the real screens are being built: a camera,
// a picture from the content tree (a coloured square when it is missing), a caption drawn
// through the font rasteriser, a square moved by a timed sequence, and a tap area that logs
// "Demo: tapped" and changes colour.
namespace engine {
class Scene;
}

namespace app {

void BuildDemoScene(engine::Scene& scene);

}  // namespace app
