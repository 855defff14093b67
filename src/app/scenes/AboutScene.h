#pragma once
// Scene 3, the about screen of the grown-ups: the product's name, version and edition, and the
// links out of the app (each behind the parental gate), the rate button that shows once the
// like question was answered "yes", and the like question itself on its day.
namespace engine {
class Scene;
}

namespace app {

void BuildAboutScene(engine::Scene& scene);

}  // namespace app
