#pragma once
// Swaps the texture of the toolkit texture widget on its object for the current language's
// picture "Languages/Assets/<language>/<resourceName>" (resourceName empty: the widget object's
// name). Follows language changes through its listener only, not on activation.
#include <string>
#include <string_view>

#include "app/localization/LocalizedComponent.h"
#include "engine/Lifetime.h"

namespace toolkit {
class TextureWidget;
}

namespace app {

class MyLocalizedUITexture : public LocalizedComponent {
 public:
  std::string resourceName;
  engine::Handle<toolkit::TextureWidget> uit;

  static std::string TexturePath(LangCode language, std::string_view name);

  std::string_view TypeName() const override { return "MyLocalizedUITexture"; }

 protected:
  // Fails with MissingComponentError without a texture widget.
  void Prepare() override;
  void Apply(LangCode language) override;
  bool LocalizesOnEnable() const override { return false; }
};

}  // namespace app
