#pragma once
// The language choice as a canvas drop-down: one option per language (its own name and flag),
// the current language selected; choosing an option sets the language. The option texts are
// built once and do not follow later language changes.
#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace canvas {
class Dropdown;
class Sprite;
}  // namespace canvas

namespace app {

class LanguageDropdownHandler : public engine::Component {
 public:
  engine::Handle<canvas::Dropdown> dropdown;  // the drop-down on the same object

  void InitLanguages();
  void UpdateLanguageValue();
  // Bound to the drop-down's value change when the handler starts.
  void OnDropdownValueChanged();
  // The flag "Sprites/Flags/<lang>", or none.
  static std::shared_ptr<canvas::Sprite> GetLanguageFlag(std::string_view lang);

  std::string_view TypeName() const override { return "LanguageDropdownHandler"; }

 protected:
  void Start() override;

 private:
  engine::Subscription _subscription;  // ends with this component
};

}  // namespace app
