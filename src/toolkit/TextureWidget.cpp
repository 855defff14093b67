/*
 * Draws the part of the UV window that overlaps the texture, cutting the quad by the same share so
 * the picture keeps its place and scale within the widget.
 */
#include "toolkit/TextureWidget.h"

#include <algorithm>

namespace toolkit {

void TextureWidget::SetTexture(std::shared_ptr<engine::Texture> texture) {
  _texture = std::move(texture);
  MarkAsChanged();
}

void TextureWidget::SetUvRect(const engine::Rect& uv) {
  if (uv == _uvRect) return;
  _uvRect = uv;
  MarkAsChanged();
}

void TextureWidget::MakePixelPerfect() {
  if (_texture) SetSize(static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height()));
}

void TextureWidget::BuildMesh(WidgetMesh& mesh) {
  const engine::Rect& uv = _uvRect;
  if (!_texture || uv.width <= 0 || uv.height <= 0) return;
  // The part of the window that lies on the texture; the rest of the widget stays empty.
  const float u0 = std::max(0.0f, uv.x), u1 = std::min(1.0f, uv.XMax());
  const float v0 = std::max(0.0f, uv.y), v1 = std::min(1.0f, uv.YMax());
  if (u0 >= u1 || v0 >= v1) return;
  const engine::Rect r = LocalRect();
  // A window from -0.5 with width 2 on a widget 100 wide gives a quad that starts 25 in and is 50
  // wide.
  const engine::Rect shown{r.x + (u0 - uv.x) / uv.width * r.width, r.y + (v0 - uv.y) / uv.height * r.height,
                           (u1 - u0) / uv.width * r.width, (v1 - v0) / uv.height * r.height};
  // The window counts v from the bottom, the quad from the top, hence the swap to 1 - v.
  mesh.AddPart(_texture).AddQuad(shown, {u0, 1 - v1}, {u1, 1 - v0}, MeshColor());
}

}  // namespace toolkit
