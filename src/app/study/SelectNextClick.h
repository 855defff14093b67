#pragma once
// A previous or next button of the study screen: a click on it moves the card selector one card
// that way, the camera starting slowly and speeding up.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace app {

class CardSelector;

class SelectNextClick : public engine::Component {
 public:
  engine::Handle<CardSelector> cardSelector;
  bool forwardDirection = true;

  void OnClick();

  std::string_view TypeName() const override { return "SelectNextClick"; }
  const engine::MessageTable* Messages() const override;
};

}  // namespace app
