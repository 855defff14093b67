/*
 * Loads the language's texture, or else the English one, through paths built by SpritePath(), and
 * wraps it in a new sprite for the canvas image.
 */
#include "app/localization/LocalizeImage.h"

#include "canvas/CanvasImage.h"
#include "canvas/Sprite.h"
#include "engine/Engine.h"
#include "engine/ResourceStore.h"

namespace app {

// EN and "logo" give "Sprites/EN/logo".
std::string LocalizeImage::SpritePath(LangCode language, std::string_view name) {
  return "Sprites/" + std::string(LangCodeName(language)) + "/" + std::string(name);
}

void LocalizeImage::Apply(LangCode language) {
  auto& resources = GetEngine().Resources();
  auto texture = resources.LoadTexture(SpritePath(language, spriteResName));
  if (!texture) texture = resources.LoadTexture(SpritePath(LangCode::EN, spriteResName));
  if (!texture) return;  // the image stays as it was
  if (auto* image = GetComponent<canvas::CanvasImage>()) image->sprite = canvas::Sprite::Create(texture, {});
}

}  // namespace app
