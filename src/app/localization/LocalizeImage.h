#pragma once
// Swaps the sprite of the canvas image on its object for the current language's picture
// "Sprites/<language>/<spriteResName>", or the English one when that language has none.
#include <string>
#include <string_view>

#include "app/localization/LocalizedComponent.h"

namespace app {

class LocalizeImage : public LocalizedComponent {
 public:
  std::string spriteResName;

  // "Sprites/<language name>/<name>".
  static std::string SpritePath(LangCode language, std::string_view name);

  std::string_view TypeName() const override { return "LocalizeImage"; }

 protected:
  void Apply(LangCode language) override;
};

}  // namespace app
