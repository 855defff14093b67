/*
 * Turns a JSON description into a list of named sprite rectangles and pairs it with a texture.
 * Load reads and parses the text first, because the description may name the texture to load, and
 * returns an atlas only when every step has worked. Lookups walk the list in order, so of two
 * sprites with the same name the earlier one is found.
 */
#include "toolkit/Atlas.h"

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"

namespace toolkit {

Atlas::Atlas(std::string name, std::shared_ptr<engine::Texture> texture, std::vector<AtlasSprite> sprites)
    : _name(std::move(name)), _texture(std::move(texture)), _sprites(std::move(sprites)) {}

// Sprites are appended to what `out` already holds; on false neither output has been touched.
bool Atlas::ParseSprites(std::string_view json, std::vector<AtlasSprite>& out, std::string* textureName) {
  const auto doc = engine::Json::Parse(json, engine::Json::Mode::Lenient);
  if (!doc || !(*doc)["sprites"].IsArray()) return false;
  if (textureName) *textureName = (*doc)["texture"].AsString();
  for (const engine::JsonValue& s : (*doc)["sprites"].AsArray()) {
    AtlasSprite sprite;
    sprite.name = s["name"].AsString();
    auto num = [&](const engine::JsonValue& v) { return static_cast<int>(v.AsNumber()); };
    sprite.rectPx = {num(s["x"]), num(s["y"]), num(s["w"]), num(s["h"])};
    // A border counts only with exactly four entries, otherwise all four stay 0; [4, 6, 4, 8]
    // gives bottom 6 and top 8.
    const auto& border = s["border"].AsArray();
    if (border.size() == 4) {
      sprite.borderLeft = num(border[0]);
      sprite.borderBottom = num(border[1]);
      sprite.borderRight = num(border[2]);
      sprite.borderTop = num(border[3]);
    }
    // An entry without a name or with an empty rectangle is dropped while the others still load.
    if (!sprite.name.empty() && !sprite.rectPx.Empty()) out.push_back(std::move(sprite));
  }
  return true;
}

std::shared_ptr<Atlas> Atlas::Load(std::string_view name) {
  engine::ResourceStore& resources = engine::Engine::Current().Resources();
  const std::string path = "Atlases/" + std::string(name);
  const auto text = resources.LoadText(path);
  std::vector<AtlasSprite> sprites;
  std::string textureName;
  if (!text || !ParseSprites(text->Text(), sprites, &textureName)) {
    engine::Log::Error("Atlas not found or unreadable: " + path);
    return nullptr;
  }
  // Without a texture name the picture shares the description's path, "Atlases/Icons" for the
  // atlas "Icons".
  const std::string texturePath = textureName.empty() ? path : "Atlases/" + textureName;
  auto texture = resources.LoadTexture(texturePath);
  if (!texture) {
    engine::Log::Error("Atlas texture not found: " + texturePath);
    return nullptr;
  }
  return std::make_shared<Atlas>(std::string(name), std::move(texture), std::move(sprites));
}

// The result points into the atlas's own list, so it must not be kept longer than the atlas.
const AtlasSprite* Atlas::GetSprite(std::string_view name) const {
  for (const AtlasSprite& s : _sprites)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<std::string> Atlas::SpriteNames() const {
  std::vector<std::string> names;
  for (const AtlasSprite& s : _sprites) names.push_back(s.name);
  return names;
}

}  // namespace toolkit
