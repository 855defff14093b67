/*
 * Keeps a toolkit widget's texture in step with the language: Prepare() finds the widget and
 * settles the resource name once, then Apply() loads the picture for each new language.
 */
#include "app/localization/MyLocalizedUITexture.h"

#include "app/ui/MissingComponentError.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "toolkit/TextureWidget.h"

namespace app {

std::string MyLocalizedUITexture::TexturePath(LangCode language, std::string_view name) {
  return "Languages/Assets/" + std::string(LangCodeName(language)) + "/" + std::string(name);
}

void MyLocalizedUITexture::Prepare() {
  uit = GetComponent<toolkit::TextureWidget>();
  if (!uit)
    throw MissingComponentError("MyLocalizedUITexture must be attached to a texture widget (" + Owner().Path() + ")");
  // Fixed at creation, so renaming the widget's object later does not change the path.
  if (resourceName.empty()) resourceName = uit->Owner().Name();
}

void MyLocalizedUITexture::Apply(LangCode language) {
  if (!uit) return;
  const std::string path = TexturePath(language, resourceName);
  auto texture = GetEngine().Resources().LoadTexture(path);
  // The previous texture stays on the widget; no English picture is tried.
  if (!texture) {
    engine::Log::Error("Texture Not Found: " + path);
    return;
  }
  uit->ClearMaterial();
  uit->SetTexture(std::move(texture));
  uit->MarkAsChanged();
}

}  // namespace app
