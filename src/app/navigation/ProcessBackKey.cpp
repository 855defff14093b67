#include "app/navigation/ProcessBackKey.h"

#include "app/navigation/Levels.h"
#include "engine/Input.h"

namespace app {

void ProcessBackKey::LateUpdate() {
  if (engine::Input::Current().GetKeyDown(engine::KeyCode::Escape)) Levels::SelectLevel(backLevelNo);
}

}  // namespace app
