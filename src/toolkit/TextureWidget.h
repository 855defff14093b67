#pragma once
// A widget that shows a window of a texture. The UV rectangle is in texture units with the
// origin at the bottom-left of the picture; a window reaching beyond the texture (offsets
// outside 0..1 or a size above 1) shows the picture smaller, with the rest left transparent.
#include <memory>

#include "engine/Texture.h"
#include "toolkit/Widget.h"

namespace toolkit {

class TextureWidget : public Widget {
 public:
  std::string_view TypeName() const override { return "TextureWidget"; }

  const std::shared_ptr<engine::Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<engine::Texture> texture);
  // The texture is the widget's only material: clearing it lets the picture go.
  void ClearMaterial() { SetTexture(nullptr); }
  const engine::Rect& UvRect() const { return _uvRect; }
  void SetUvRect(const engine::Rect& uv);
  // Size = the texture's size in pixels.
  void MakePixelPerfect() override;

 protected:
  void BuildMesh(WidgetMesh& mesh) override;

 private:
  std::shared_ptr<engine::Texture> _texture;
  engine::Rect _uvRect{0, 0, 1, 1};
};

}  // namespace toolkit
