/*
 * Start launches a sequence that waits, then requests the scene.
 */
#include "app/navigation/LoadLevelDelayed.h"

#include "engine/Engine.h"

namespace app {

engine::Sequence LoadLevelDelayed::LoadLater() {
  co_await engine::Seconds(delay);
  GetEngine().LoadScene(scene);
}

}  // namespace app
