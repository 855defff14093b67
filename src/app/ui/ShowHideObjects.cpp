/*
 * Start and the message without arguments both end in OnOffObjects(bool), which records the state
 * it applies, so the next inversion starts from there.
 */
#include "app/ui/ShowHideObjects.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace app {

const engine::MessageTable* ShowHideObjects::Messages() const {
  // The cast picks the overload without arguments; the bare name would be ambiguous.
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<static_cast<void (ShowHideObjects::*)()>(&ShowHideObjects::OnOffObjects)>("OnOffObjects"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void ShowHideObjects::Start() { OnOffObjects(showObjects); }

void ShowHideObjects::OnOffObjects(bool mShowObjects) {
  showObjects = mShowObjects;
  engine::Log::Info("OnOffObjects: " + engine::BoolToString(mShowObjects));
  for (const auto& object : objectsToOnOff)
    if (object) object->SetActive(mShowObjects);
}

}  // namespace app
