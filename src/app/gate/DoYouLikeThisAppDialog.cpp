/*
 * Turns the dialog's showing and its buttons into stored flags and analytics events, both flags
 * being written through DoYouLikeThisApp.
 */
#include "app/gate/DoYouLikeThisAppDialog.h"

#include "app/analytics/AM.h"
#include "app/gate/DoYouLikeThisApp.h"
#include "engine/Messages.h"

namespace app {

void DoYouLikeThisAppDialog::Start() {
  // Recorded on showing, not on answering: a dialog left without pressing a button still counts as
  // asked, and the dislike flag keeps its earlier value.
  DoYouLikeThisApp::SetIsUserAskedForRating(true);
  AM::LogEvent("DoYouLikeDialog", "Show Dialog", false);
}

void DoYouLikeThisAppDialog::YesPressed() {
  DoYouLikeThisApp::SetUserDislikeTheApp(false);
  AM::LogEvent("DoYouLikeDialog", "Button", "Yes", false);
}

void DoYouLikeThisAppDialog::NoPressed() {
  DoYouLikeThisApp::SetUserDislikeTheApp(true);
  AM::LogEvent("DoYouLikeDialog", "Button", "No", false);
}

const engine::MessageTable* DoYouLikeThisAppDialog::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&DoYouLikeThisAppDialog::YesPressed>("YesPressed"),
      engine::Handler<&DoYouLikeThisAppDialog::NoPressed>("NoPressed"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
