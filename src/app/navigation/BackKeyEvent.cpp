/*
 * Keeps a shared count of started instances: Start raises it and takes it as the instance's level,
 * OnDestroy lowers it.
 */
#include "app/navigation/BackKeyEvent.h"

#include "engine/Input.h"

namespace app {

int BackKeyEvent::backKeyLevel = 0;

void BackKeyEvent::Start() {
  myKeyLevel = ++backKeyLevel;
  _counted = true;
}

void BackKeyEvent::LateUpdate() {
  if (!engine::Input::Current().GetKeyDown(engine::KeyCode::Escape)) return;
  // With levels 1 and 2 started the count is 2, so level 1 stays silent.
  if (myKeyLevel >= backKeyLevel || ignoreKeyLevel) backKeyEvent.Invoke();
}

void BackKeyEvent::OnDestroy() {
  if (_counted) --backKeyLevel;
  _counted = false;
}

}  // namespace app
