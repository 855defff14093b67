/*
 * Delays the call by name: Start passes "doLogScreen" to Invoke, and the handler table here ties
 * that name to the method.
 */
#include "app/analytics/AMLogScreen.h"

#include "app/analytics/AM.h"

namespace app {

const engine::MessageTable* AMLogScreen::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&AMLogScreen::doLogScreen>("doLogScreen"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

void AMLogScreen::doLogScreen() { AM::LogScreen(screenName, ""); }

}  // namespace app
