/*
 * Stores the outcome of the like dialog through DoYouLikeThisApp's static setters, keeping no
 * state of its own.
 */
#include "app/gate/DoYouLikeThisAppDialog.h"

#include "app/gate/DoYouLikeThisApp.h"
#include "engine/Messages.h"

namespace app {

void DoYouLikeThisAppDialog::Start() {
  // Set on showing, not on answering, so a dialog closed without an answer still counts as asked.
  DoYouLikeThisApp::SetIsUserAskedForRating(true);
}

void DoYouLikeThisAppDialog::YesPressed() {
  DoYouLikeThisApp::SetUserDislikeTheApp(false);
}

void DoYouLikeThisAppDialog::NoPressed() {
  DoYouLikeThisApp::SetUserDislikeTheApp(true);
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
