/*
 * Releases unreferenced engine resources once, when the component starts.
 */
#include "app/content/StudyCardsMain.h"

#include "engine/Engine.h"
#include "engine/ResourceStore.h"

namespace app {

void StudyCardsMain::Start() { GetEngine().Resources().UnloadUnusedAssets(); }

}  // namespace app
