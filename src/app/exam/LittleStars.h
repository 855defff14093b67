#pragma once
// The small static row of star images under a main-menu tile: the exam result last stored for the
// tile's card set in the current language ("stars:<set>-<language>"), hidden when there is none
// (or three empty stars with showZeroStars). Refreshes when created, on a language change and
// when updateNow is set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/localization/LanguageListener.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class Texture;
}
namespace toolkit {
class TextureWidget;
}

namespace app {

class MainMenuItem;

class LittleStars : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> imageStarEmpty;
  std::shared_ptr<engine::Texture> imageStarFilled;
  engine::Handle<MainMenuItem> mainMenuItem;  // optional: gives cardSetId
  std::string cardSetId;
  bool showZeroStars = false;
  int starCount = 0;  // -1: none
  float starHeight = 55;
  float starY = -100;
  float starDeltaX = 65;
  bool updateNow = false;
  std::vector<engine::Handle<toolkit::TextureWidget>> stars;  // the texture widgets below, in order

  void DisplayStars();
  // The preference key of a card set's result in a language ("stars:AnimalsHome-EN").
  static std::string StarsKey(std::string_view cardSetId, std::string_view languageName);

  std::string_view TypeName() const override { return "LittleStars"; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  LanguageListener _listener;
};

}  // namespace app
