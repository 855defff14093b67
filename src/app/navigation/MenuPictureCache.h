#pragma once
// The main screen's pictures, kept from one visit of the main screen to the next: the study
// screen's sweep of unused assets would drop them, and the way back decoded them all again in
// one frame. Lives on an object that survives scene loads, so for the whole run.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Texture.h"

namespace app {

class MenuPictureCache : public engine::Component {
 public:
  std::string_view TypeName() const override { return "MenuPictureCache"; }

  // The running engine's cache, made on first use.
  static MenuPictureCache& ForThisRun();

  // Keeps `texture` (null is ignored, a texture already kept is kept once).
  void Keep(std::shared_ptr<engine::Texture> texture);
  int KeptCount() const { return static_cast<int>(_kept.size()); }

  // The star pictures cut out of the atlas for the tiles (empty until the first menu).
  std::vector<std::shared_ptr<engine::Texture>> stars;

 private:
  std::vector<std::shared_ptr<engine::Texture>> _kept;
};

}  // namespace app
