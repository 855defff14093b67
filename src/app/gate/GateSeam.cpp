#include "app/gate/GateSeam.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace app {

// Until this build has a gate dialog, a guarded link is withheld: nothing leaves the app.
void GateSeam::OpenGate(engine::SceneObject& receiver) {
  engine::Log::Info("Parental gate not available for " + receiver.Name());
}

void GateSeam::OpenUrlBehindGate(engine::SceneObject&, std::string url) {
  engine::Log::Info("Parental gate not available: " + url);
}

}  // namespace app
