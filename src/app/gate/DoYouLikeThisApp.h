#pragma once
// The one-time question whether the grown-up likes the app, asked from the run day
// DoYouLikeThisGameRundays on (a remote value; 0 or less switches the question off), at most once
// per process and never again once it has been shown. The answers live in the preference store
// and are read and written there on every use.
#include "app/ui/MyPopup.h"
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace app {

class DoYouLikeThisApp : public engine::Component {
 public:
  static constexpr const char* PREFS_IsAskedForRating = "IsAskedForRating";
  static constexpr const char* PREFS_UserDislikeTheApp = "UserDislikeTheApp";

  float openDialogDelay = 1.0f;
  // Called once the like dialog has closed (the screen may then show its rate button).
  MyPopup::OnDialogClosed onDialogClosed;

  static bool isFirstStart;  // no such component has started in this process yet

  static bool IsUserAskedForRating();
  static void SetIsUserAskedForRating(bool value);
  static bool UserDislikeTheApp();
  static void SetUserDislikeTheApp(bool value);
  // The remote value "DoYouLikeThisGameRundays" (default 3).
  static int DoYouLikeThisGameRundays();

  // Opens the like dialog through the MyPopupOpener on this object; while a parental gate is
  // open, once it has gone.
  void OpenDialog();

  std::string_view TypeName() const override { return "DoYouLikeThisApp"; }
  const engine::MessageTable* Messages() const override;
  static void ResetForTests() { isFirstStart = true; }

 protected:
  void Start() override;

 private:
  engine::Sequence OpenDialogOnceNoGateIsOpen();
};

}  // namespace app
