#pragma once
// The process-wide components of scene 0: the run statistics, the remote values, the start
// values and the interstitial scheduler, each on a root object of its own so that each
// survives scene loads exactly as far as it keeps itself alive. Added again when scene 0 is
// loaded again; the second copies then do nothing more.
#include <string>

#include "engine/Scene.h"

namespace app {

void AddProcessServices(engine::Scene& scene);
// The screen's own report to analytics when it opens ("MainMenu", "Study", "Settings"; " FULL"
// is added in a full edition).
void AddScreenLog(engine::Scene& scene, std::string screenName);

}  // namespace app
