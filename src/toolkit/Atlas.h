#pragma once
// A texture holding many small pictures (sprites), each a named pixel rectangle with an
// optional 9-slice border. Loaded from the texture "Atlases/<Name>" and its description, the
// text resource "Atlases/<Name>":
//   {"texture": "UI", "sprites": [{"name": "star_filled", "x": 0, "y": 0, "w": 128, "h": 128,
//                                  "border": [left, bottom, right, top]}]}
// with x and y counted from the top-left of the picture. Atlas art is drawn at twice its size
// in UI units.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"
#include "engine/math/Rect.h"

namespace toolkit {

struct AtlasSprite {
  std::string name;
  engine::RectInt rectPx;  // from the top-left of the texture
  int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // pixels
  bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

class Atlas {
 public:
  static constexpr float ART_SCALE = 0.5f;  // UI units per atlas pixel

  Atlas(std::string name, std::shared_ptr<engine::Texture> texture, std::vector<AtlasSprite> sprites);
  // From the running engine's resources; null (and an error line naming the path) when the
  // description or its texture is missing or unreadable.
  static std::shared_ptr<Atlas> Load(std::string_view name);
  // Sprites from the description text; false when it is not valid.
  static bool ParseSprites(std::string_view json, std::vector<AtlasSprite>& out, std::string* textureName = nullptr);

  const std::string& Name() const { return _name; }
  const std::shared_ptr<engine::Texture>& GetTexture() const { return _texture; }
  const AtlasSprite* GetSprite(std::string_view name) const;
  // Sprite names in the order of the description.
  std::vector<std::string> SpriteNames() const;
  int SpriteCount() const { return static_cast<int>(_sprites.size()); }

 private:
  std::string _name;
  std::shared_ptr<engine::Texture> _texture;
  std::vector<AtlasSprite> _sprites;
};

}  // namespace toolkit
