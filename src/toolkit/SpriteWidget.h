#pragma once
// A widget that shows one sprite of an atlas by name: simple (stretched to the widget), sliced
// (the sprite's border keeps its size at the edges and corners, the middle stretches) or filled
// (only `fillAmount` of it, from the left or the bottom, or the other way with `invertFill`).
#include <memory>
#include <string>

#include "toolkit/Atlas.h"
#include "toolkit/Widget.h"

namespace toolkit {

class SpriteWidget : public Widget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillDirection { Horizontal, Vertical };

  std::string_view TypeName() const override { return "SpriteWidget"; }

  const std::shared_ptr<Atlas>& GetAtlas() const { return _atlas; }
  void SetAtlas(std::shared_ptr<Atlas> atlas);
  const std::string& SpriteName() const { return _spriteName; }
  void SetSpriteName(std::string name);
  // The sprite shown, or null when the name is not in the atlas.
  const AtlasSprite* GetSprite() const;
  Type GetType() const { return _type; }
  void SetType(Type type);
  FillDirection GetFillDirection() const { return _fillDirection; }
  void SetFillDirection(FillDirection direction);
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // held within 0..1
  bool InvertFill() const { return _invertFill; }
  void SetInvertFill(bool invert);
  // Size = the sprite's size in atlas pixels times Atlas::ART_SCALE.
  void MakePixelPerfect() override;

 protected:
  void BuildMesh(WidgetMesh& mesh) override;
  PixelSnap Snapping() const override { return PixelSnap::Corners; }

 private:
  void BuildSliced(MeshPart& part, const AtlasSprite& sprite) const;
  std::shared_ptr<Atlas> _atlas;
  std::string _spriteName;
  Type _type = Type::Simple;
  FillDirection _fillDirection = FillDirection::Horizontal;
  float _fillAmount = 1;
  bool _invertFill = false;
};

}  // namespace toolkit
