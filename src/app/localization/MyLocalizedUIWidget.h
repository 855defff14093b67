#pragma once
// Fills a toolkit widget on its object from MyLang.Get(key) (key empty: the object's name): a
// label gets the text (or, when it is the label of an input field above it, the field's
// placeholder), a sprite gets the sprite of that name at its pixel-perfect size.
#include <string>
#include <string_view>

#include "app/localization/LocalizedComponent.h"

namespace app {

class MyLocalizedUIWidget : public LocalizedComponent {
 public:
  std::string key;

  std::string_view TypeName() const override { return "MyLocalizedUIWidget"; }

 protected:
  void Apply(LangCode language) override;
};

}  // namespace app
