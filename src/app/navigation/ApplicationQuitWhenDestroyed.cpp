/*
 * Ties the app's lifetime to one object by asking the engine to quit from OnDestroy.
 */
#include "app/navigation/ApplicationQuitWhenDestroyed.h"

#include "engine/Engine.h"

namespace app {

void ApplicationQuitWhenDestroyed::OnDestroy() { GetEngine().Quit(); }

}  // namespace app
