/*
 * Keeps textures alive by holding shared pointers to them on one object that outlives scene loads;
 * ForThisRun finds that object or creates it.
 */
#include "app/navigation/MenuPictureCache.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace app {

MenuPictureCache& MenuPictureCache::ForThisRun() {
  engine::Engine& engine = engine::Engine::Current();
  if (auto* cache = engine.FindObjectOfType<MenuPictureCache>(true)) return *cache;
  engine::SceneObject* holder = engine.CreateObject("MenuPictureCache");
  holder->DontDestroyOnLoad();
  return *holder->AddComponent<MenuPictureCache>();
}

// Compares pointers, not pixels: two textures made separately from one picture are both kept.
void MenuPictureCache::Keep(std::shared_ptr<engine::Texture> texture) {
  if (texture && std::find(_kept.begin(), _kept.end(), texture) == _kept.end()) _kept.push_back(std::move(texture));
}

}  // namespace app
