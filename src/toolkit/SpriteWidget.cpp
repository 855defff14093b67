/*
 * Builds the quads that show one atlas sprite, converting its pixel rectangle to texture
 * coordinates. The setters store a value and mark the widget as changed; BuildMesh reads the
 * stored state, looks the sprite up by name and adds one whole quad, one cropped quad or up to
 * nine. Widget space has y upwards while v runs down the texture, so the bottom edge goes with the
 * larger v.
 */
#include "toolkit/SpriteWidget.h"

#include <algorithm>

namespace toolkit {

void SpriteWidget::SetAtlas(std::shared_ptr<Atlas> atlas) {
  _atlas = std::move(atlas);
  MarkAsChanged();
}

void SpriteWidget::SetSpriteName(std::string name) {
  // Setting the same name every frame does not mark the widget as changed.
  if (name == _spriteName) return;
  _spriteName = std::move(name);
  MarkAsChanged();
}

const AtlasSprite* SpriteWidget::GetSprite() const { return _atlas ? _atlas->GetSprite(_spriteName) : nullptr; }

void SpriteWidget::SetType(Type type) {
  _type = type;
  MarkAsChanged();
}

void SpriteWidget::SetFillDirection(FillDirection direction) {
  _fillDirection = direction;
  MarkAsChanged();
}

void SpriteWidget::SetFillAmount(float amount) {
  // Clamped before the comparison, so 1.5 on a full sprite changes nothing.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  MarkAsChanged();
}

void SpriteWidget::SetInvertFill(bool invert) {
  _invertFill = invert;
  MarkAsChanged();
}

void SpriteWidget::MakePixelPerfect() {
  if (const AtlasSprite* s = GetSprite())
    SetSize(static_cast<float>(s->rectPx.width) * Atlas::ART_SCALE, static_cast<float>(s->rectPx.height) * Atlas::ART_SCALE);
}

void SpriteWidget::BuildMesh(WidgetMesh& mesh) {
  const AtlasSprite* sprite = GetSprite();
  // GetSprite returns non-null only when there is an atlas, so the order of the two tests protects
  // the dereference.
  if (!sprite || !_atlas->GetTexture()) return;
  const auto& texture = _atlas->GetTexture();
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  const engine::RectInt& px = sprite->rectPx;
  engine::Vector2 uv0{static_cast<float>(px.x) / tw, static_cast<float>(px.y) / th};
  engine::Vector2 uv1{static_cast<float>(px.x + px.width) / tw, static_cast<float>(px.y + px.height) / th};
  MeshPart& part = mesh.AddPart(texture);
  engine::Rect r = LocalRect();

  // A sliced sprite without a border falls through to the single stretched quad.
  if (_type == Type::Sliced && sprite->HasBorder()) {
    BuildSliced(part, *sprite);
    return;
  }
  if (_type == Type::Filled) {
    if (_fillAmount <= 0) return;
    if (_fillDirection == FillDirection::Horizontal) {
      // Rectangle and texture range are cut by the same share, so the picture is cropped, not
      // squeezed. With a width of 100, u from 0 to 0.4 and an amount of 0.25, the quad is 25 wide
      // and shows 0 to 0.1; inverted, it starts at 75 and shows 0.3 to 0.4.
      const float w = r.width * _fillAmount, du = (uv1.x - uv0.x) * _fillAmount;
      if (_invertFill) {
        r.x += r.width - w;
        uv0.x = uv1.x - du;
      } else {
        uv1.x = uv0.x + du;
      }
      r.width = w;
    } else {
      const float h = r.height * _fillAmount, dv = (uv1.y - uv0.y) * _fillAmount;
      if (_invertFill) {  // from the top down
        r.y += r.height - h;
        uv1.y = uv0.y + dv;
      } else {  // from the bottom up: the texture's lower rows
        uv0.y = uv1.y - dv;
      }
      r.height = h;
    }
  }
  part.AddQuad(r, uv0, uv1, MeshColor());
}

void SpriteWidget::BuildSliced(MeshPart& part, const AtlasSprite& sprite) const {
  const engine::Rect r = LocalRect();
  const auto& texture = _atlas->GetTexture();
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  const engine::RectInt& px = sprite.rectPx;
  // Borders in UI units, shrunk together when the widget is smaller than both of them.
  float left = static_cast<float>(sprite.borderLeft) * Atlas::ART_SCALE;
  float right = static_cast<float>(sprite.borderRight) * Atlas::ART_SCALE;
  float bottom = static_cast<float>(sprite.borderBottom) * Atlas::ART_SCALE;
  float top = static_cast<float>(sprite.borderTop) * Atlas::ART_SCALE;
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, leaving a middle of zero
    // width.
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
  const float ys[4] = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};  // bottom to top
  // Texture lines use the full borders even when those on the widget were shrunk, so a border is
  // squeezed rather than cut off.
  float us[4] = {static_cast<float>(px.x) / tw, static_cast<float>(px.x + sprite.borderLeft) / tw,
                 static_cast<float>(px.x + px.width - sprite.borderRight) / tw,
                 static_cast<float>(px.x + px.width) / tw};
  float vs[4] = {static_cast<float>(px.y + px.height) / th,  // bottom row of the sprite
                 static_cast<float>(px.y + px.height - sprite.borderBottom) / th,
                 static_cast<float>(px.y + sprite.borderTop) / th, static_cast<float>(px.y) / th};
  // Borders that meet leave no middle to stretch: stretch the one texel row or column there.
  if (us[2] - us[1] < 1 / tw) {
    // With 100 texels and both lines at 0.5, they move to 0.495 and 0.505; the border columns
    // beside them each give up half a texel.
    const float mid = (us[1] + us[2]) / 2;
    us[1] = mid - 0.5f / tw;
    us[2] = mid + 0.5f / tw;
  }
  if (vs[1] - vs[2] < 1 / th) {
    const float mid = (vs[1] + vs[2]) / 2;
    vs[1] = mid + 0.5f / th;
    vs[2] = mid - 0.5f / th;
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const engine::Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // Skips cells without extent, as with a missing border or a middle used up by shrunk
      // borders.
      if (cell.width <= 0 || cell.height <= 0) continue;
      part.AddQuad(cell, {us[col], vs[row + 1]}, {us[col + 1], vs[row]}, MeshColor());
    }
}

}  // namespace toolkit
