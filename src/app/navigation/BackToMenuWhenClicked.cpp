/*
 * Turns the click message into a scene change through Levels, which also notifies AdMan.
 */
#include "app/navigation/BackToMenuWhenClicked.h"

#include "app/navigation/Levels.h"
#include "engine/Messages.h"

namespace app {

void BackToMenuWhenClicked::OnClick() { Levels::SelectLevel(Levels::MainMenu); }

const engine::MessageTable* BackToMenuWhenClicked::Messages() const {
  // Static, so the returned table outlives the call and is shared by the instances.
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&BackToMenuWhenClicked::OnClick>("OnClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
