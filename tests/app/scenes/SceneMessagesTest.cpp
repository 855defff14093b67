// Every message that a control of a scene sends by name (a button's click and long press, a
// tween's or spring's end) reaches a handler of its receiver: a renamed
// handler or a typo in a scene recipe would otherwise be skipped silently and the control go dead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/NavigationWorld.h"
#include "app/scenes/SceneRegistry.h"
#include "app/settings/Params.h"
#include "app/ui/MyButton.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "toolkit/SpringPosition.h"
#include "toolkit/Tween.h"

namespace {

bool SomeComponentHandles(const engine::SceneObject& object, const std::string& name, bool withChildren) {
  for (int i = 0; i < object.ComponentCount(); ++i)
    if (object.ComponentAt(i)->HandlesMessage(name)) return true;
  if (withChildren)
    for (int i = 0; i < object.ChildCount(); ++i)
      if (SomeComponentHandles(*object.Child(i), name, true)) return true;
  return false;
}

class SceneMessages : public ::testing::Test {
 protected:
  // Checks one message `name` that `sender` sends to `receiver` (none: the sender's own object).
  void Check(int scene, const engine::Component& sender, const engine::Handle<engine::SceneObject>& receiver,
             const std::string& name, bool withChildren = false) {
    if (name.empty()) return;
    ++checked;
    const engine::SceneObject& target = receiver ? *receiver : sender.Owner();
    EXPECT_TRUE(SomeComponentHandles(target, name, withChildren))
        << "scene " << scene << ": " << sender.Owner().Path() << " sends " << name << " to " << target.Path();
  }
  // Senders whose receiver is only set while they run (tweens and springs started by code) are
  // checked only where a receiver is set.
  template <class T>
  void CheckCallbacks(int scene) {
    for (T* c : world.GetEngine().FindObjectsOfType<T>(true))
      if (c->eventReceiver) Check(scene, *c, c->eventReceiver, c->callWhenFinished);
  }

  navigation_test::NavigationWorld world;
  int checked = 0;
};

TEST_F(SceneMessages, EveryMessageSentByNameInEverySceneReachesAHandler) {
  engine::Engine& engine = world.GetEngine();
  app::RegisterScenes(engine);
  for (int index : engine.RegisteredScenes()) {
    app::Params::Put("CardSet", "AnimalsHome");
    engine.LoadSceneNow(index);
    world.Advance(1);
    for (app::MyButton* b : engine.FindObjectsOfType<app::MyButton>(true)) {
      Check(index, *b, b->messageTarget, b->functionName, b->includeChildren);
      Check(index, *b, b->messageTarget, b->functionNameLongClick, b->includeChildren);
    }
    CheckCallbacks<toolkit::SpringPosition>(index);  // the study camera's spring too
    CheckCallbacks<toolkit::Tween>(index);
  }
  EXPECT_GT(checked, 10);  // the scenes were built and their controls found
}

}  // namespace
