/*
 * Makes a dialog from a template under a canvas and either hands it back unopened or opens it in
 * the same call. Both forms of OpenPopup end in Create, which gives up at the first piece it lacks
 * and returns null, so callers test the result.
 */
#include "app/ui/MyPopupOpener.h"

#include <utility>

#include "app/navigation/MainCanvas.h"
#include "canvas/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace app {

// The null callback becomes an empty function; the call is virtual, so a derived opener's override
// serves this form too.
void MyPopupOpener::OpenPopup() { OpenPopup("", nullptr); }

MyPopup* MyPopupOpener::OpenPopup(std::string message, MyPopup::OnDialogClosed onDialogClosed) {
  MyPopup* popup = Create(popupTemplate, nullptr);
  if (popup) popup->Open(std::move(message), std::move(onDialogClosed));
  return popup;
}

MyPopup* MyPopupOpener::Create(const engine::ObjectTemplate& popupTemplate, canvas::Canvas* canvas) {
  if (!canvas) canvas = MainCanvas::GetCanvas();
  if (!canvas) return nullptr;
  engine::SceneObject* dialog = popupTemplate.Instantiate(&canvas->Owner());
  if (!dialog) {
    engine::Log::Error("MyPopupOpener: no popup template");
    return nullptr;
  }
  dialog->SetActive(true);
  // A template without an animation that grows it would stay at zero size, and so unseen.
  dialog->GetTransform().SetLocalScale({0, 0, 0});
  auto* popup = dialog->GetComponent<MyPopup>();
  if (!popup) {
    engine::Log::Error("MyPopupOpener: " + popupTemplate.Name() + " has no MyPopup");
    // The object already exists under the canvas here, so it is removed rather than left behind
    // unused.
    engine::Destroy(dialog);
    return nullptr;
  }
  popup->canvas = canvas;
  return popup;
}

const engine::MessageTable* MyPopupOpener::Messages() const {
  // The cast picks the overload without arguments; the bare name would be ambiguous.
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<static_cast<void (MyPopupOpener::*)()>(&MyPopupOpener::OpenPopup)>("OpenPopup"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
