/*
 * Turns a click, which reaches OnClick by name through the message table below, into one step of
 * the card selector; with no selector set, it does nothing.
 */
#include "app/study/SelectNextClick.h"

#include "app/study/CardSelector.h"

namespace app {

void SelectNextClick::OnClick() {
  if (cardSelector) cardSelector->SelectNext(forwardDirection, CardSelector::SelectionEffect::SpringSpeedIncreasedFromZero);
}

const engine::MessageTable* SelectNextClick::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {engine::Handler<&SelectNextClick::OnClick>("OnClick")};
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
