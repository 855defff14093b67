/*
 * Decides at start whether to ask the like question, then opens its dialog after a delay. Start
 * schedules OpenDialog by name; OpenDialog either opens the popup or hands over to a sequence that
 * waits for the gate to go and calls it again. The answers are static accessors over two integer
 * preferences, so other classes use them without an instance.
 */
#include "app/gate/DoYouLikeThisApp.h"

#include "app/gate/ParentalGate.h"
#include "app/settings/DaysFromInstall.h"
#include "app/settings/MyRS.h"
#include "app/ui/MyPopupOpener.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"

namespace app {

namespace {
engine::PreferenceStore& Prefs() { return engine::Engine::Current().Prefs(); }
void SetFlag(const char* key, bool value) {
  Prefs().SetInt(key, value ? 1 : 0);
  // Flushed on each change, so an answer does not wait for a later flush.
  Prefs().Flush();
}
}  // namespace

bool DoYouLikeThisApp::isFirstStart = true;

bool DoYouLikeThisApp::IsUserAskedForRating() { return Prefs().GetInt(PREFS_IsAskedForRating, 0) != 0; }
void DoYouLikeThisApp::SetIsUserAskedForRating(bool value) { SetFlag(PREFS_IsAskedForRating, value); }
bool DoYouLikeThisApp::UserDislikeTheApp() { return Prefs().GetInt(PREFS_UserDislikeTheApp, 0) != 0; }
void DoYouLikeThisApp::SetUserDislikeTheApp(bool value) { SetFlag(PREFS_UserDislikeTheApp, value); }
int DoYouLikeThisApp::DoYouLikeThisGameRundays() { return MyRS::GetInt("DoYouLikeThisGameRundays", 3); }

void DoYouLikeThisApp::Start() {
  const bool first = isFirstStart;
  // Cleared even when the conditions below fail, so a later start in the same process does not
  // ask.
  isFirstStart = false;
  const int fromRunDay = DoYouLikeThisGameRundays();
  // With the default of 3, run day counts 1 and 2 stay silent and 3 or more asks.
  if (first && fromRunDay > 0 && !IsUserAskedForRating() && DaysFromInstall::GetRunDayCount() >= fromRunDay)
    Invoke("OpenDialog", openDialogDelay);
}

void DoYouLikeThisApp::OpenDialog() {
  // Nothing opens over a gate: the question waits until the grown-up has done with it.
  if (ParentalGate::OpenOne()) {
    StartSequence(OpenDialogOnceNoGateIsOpen());
    return;
  }
  if (auto* opener = GetComponent<MyPopupOpener>()) {
    opener->OpenPopup("", onDialogClosed);
  } else {
    engine::Log::Error("DoYouLikeThisApp: no MyPopupOpener on " + Owner().Name());
  }
}

engine::Sequence DoYouLikeThisApp::OpenDialogOnceNoGateIsOpen() {
  co_await engine::Until([] { return ParentalGate::OpenOne() == nullptr; });
  // Goes through OpenDialog again, so the gate check is repeated before the popup opens.
  OpenDialog();
}

const engine::MessageTable* DoYouLikeThisApp::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&DoYouLikeThisApp::OpenDialog>("OpenDialog"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
