/*
 * Marks the owner to survive scene loads once its Start runs.
 */
#include "app/navigation/DontDestroyObject.h"

#include "engine/SceneObject.h"

namespace app {

void DontDestroyObject::Start() { Owner().DontDestroyOnLoad(); }

}  // namespace app
