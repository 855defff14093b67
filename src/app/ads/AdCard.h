#pragma once
// A cross-promotion item of the main menu's row: a menu tile that opens a sibling product's
// card set, with its picture and the sign that marks it as an advertisement.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace app {

class CardSetInfo;
class MainMenuItem;

class AdCard : public engine::Component {
 public:
  engine::Handle<MainMenuItem> mainMenuItem;
  engine::Handle<engine::SceneObject> adSign;  // marks the item as an advertisement

  // Points the item at `cardSetId`, loads its picture ("<set>/Images/icon", or
  // "zMoreApps/Icons/<set>" with zMoreAppResPath) and shows the sign exactly when showAdSign.
  void Init(std::string_view cardSetId, const CardSetInfo& cardSetInfo, bool showAdSign, bool zMoreAppResPath);

  std::string_view TypeName() const override { return "AdCard"; }
};

}  // namespace app
