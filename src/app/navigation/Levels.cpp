/*
 * Requests the scene from the current engine, then notifies AdMan if the index is 0.
 */
#include "app/navigation/Levels.h"

#include "app/ads/AdMan.h"
#include "engine/Engine.h"

namespace app {

void Levels::SelectLevel(std::int32_t level) {
  engine::Engine::Current().LoadScene(level);
  if (level == MainMenu) AdMan::Notify(AdMan::AdNotification::MainMenu);
}

}  // namespace app
