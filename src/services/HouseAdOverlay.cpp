/*
 * Paints the advertisement that the network is showing as batches of coloured or textured
 * triangles, and turns touches into a close or a click. Drawing and hit testing both go through
 * one static layout function, fed with the screen size and the picture's size, so that what the
 * user sees and what a tap hits agree. Nothing about the advertisement is stored here: rendering
 * and hit testing ask the network afresh what is showing. What lasts between calls is the two
 * cached text textures and the target each finger went down on.
 */
#include "services/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ResourceStore.h"
#include "services/HouseAdNetwork.h"

namespace services {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::Vertex;

constexpr Color BACKDROP = Color::Rgb8(0, 0, 0, 225);
constexpr Color CLOSE_FACE = Color::Rgb8(255, 255, 255);
constexpr Color CLOSE_MARK = Color::Rgb8(40, 40, 40);
constexpr Color WAITING = Color::Rgb8(255, 255, 255, 90);
constexpr Color MARK_FACE = Color::Rgb8(255, 209, 26);
constexpr Color MARK_TEXT = Color::Rgb8(40, 40, 40);
constexpr Color CAPTION = Color::Rgb8(255, 255, 255);
constexpr Color CAPTION_TAB = Color::Rgb8(0, 0, 0, 200);
// The count for a full circle; a partial ring gets its share, so the curve looks equally smooth at
// every fraction.
constexpr int SEGMENTS = 48;
constexpr const char* FONT_RESOURCE = "Fonts/Andika-Bold";

// Collects triangles of one texture and draws them in one call.
struct Batch {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  // Corners go around the shape in the order a, b, c, d, and `uv` is laid over them in the same
  // order. The shape is split along a-c into two triangles. Indices start at `base`, the vertices
  // already present, so that many shapes share one batch: the second quad gets 4, 5, 6 and 4, 6,
  // 7.
  void Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color, Rect uv = {0, 0, 1, 1}) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({a, color, {uv.x, uv.y}});
    vertices.push_back({b, color, {uv.XMax(), uv.y}});
    vertices.push_back({c, color, {uv.XMax(), uv.YMax()}});
    vertices.push_back({d, color, {uv.x, uv.YMax()}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  void Box(Rect r, Color color) {
    Quad({r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}, color);
  }
  // A ring from angle 0 (top) clockwise over `fraction` of the circle; inner 0 fills a disc.
  void Ring(Vector2 center, float inner, float outer, float fraction, Color color) {
    // A quarter circle takes 48 * 0.25 = 12 steps and a fraction of 0.3 takes 15, as 14.4 is
    // rounded up. At fraction 0 the minimum of one step gives a quad without area, and the
    // division by `steps` below stays defined.
    const int steps = std::max(1, static_cast<int>(std::ceil(SEGMENTS * fraction)));
    for (int i = 0; i < steps; ++i) {
      const float a0 = 2 * std::numbers::pi_v<float> * fraction * i / steps;
      const float a1 = 2 * std::numbers::pi_v<float> * fraction * (i + 1) / steps;
      // Screen y grows downwards, so the negated cosine puts angle 0 at the top and makes growing
      // angles run clockwise.
      const Vector2 d0{std::sin(a0), -std::cos(a0)}, d1{std::sin(a1), -std::cos(a1)};
      Quad(center + d0 * inner, center + d0 * outer, center + d1 * outer, center + d1 * inner, color);
    }
  }
  // A bar of `thickness` from a to b.
  void Bar(Vector2 a, Vector2 b, float thickness, Color color) {
    Vector2 dir = b - a;
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Two equal points have no direction, and the next line would divide by zero.
    if (length <= 0) return;
    // The normal of the bar, scaled to half its thickness. From (0, 0) to (10, 0) with thickness
    // 4, dir is (10, 0) and n is (0, 10) * 0.2 = (0, 2), so the bar reaches 2 pixels to either
    // side.
    const Vector2 n = Vector2{-dir.y, dir.x} * (thickness / 2 / length);
    Quad(a + n, b + n, b - n, a - n, color);
  }
  void Draw(engine::Renderer& renderer, engine::TextureId texture) {
    if (!indices.empty()) renderer.DrawTriangles(texture, vertices, indices);
  }
};

}  // namespace

// All measures are shares of the screen. For 1920 x 1080 and a square picture the box is 1536 x
// 777.6; fitting the width would give a height of 1536, so the height wins and the picture is
// 777.6 square.
HouseAdOverlay::Layout HouseAdOverlay::ComputeLayout(Vector2 screenPx, Vector2 pictureSizePx) {
  Layout layout;
  const float w = screenPx.x, h = screenPx.y;
  // Sized for an adult's finger, never below a tenth of the screen height.
  layout.closeRadiusPx = CLOSE_DIAMETER_OF_HEIGHT * h / 2;
  const float margin = 0.04f * h;
  layout.closeCenterPx = {w - margin - layout.closeRadiusPx, margin + layout.closeRadiusPx};
  // The picture fills most of the screen below the close control, keeping its aspect.
  const float boxW = 0.8f * w, boxH = 0.72f * h;
  // A picture without height is laid out as a square instead of dividing by zero.
  const float aspect = pictureSizePx.y > 0 ? pictureSizePx.x / pictureSizePx.y : 1.0f;
  float pw = boxW, ph = boxW / aspect;
  if (ph > boxH) {
    ph = boxH;
    pw = boxH * aspect;
  }
  // The shift down by 0.04 of the height makes room for the close control. At its tallest the
  // picture starts at 0.18 h, while the circle ends at 0.16 h and its enlarged tap area at 0.175
  // h, so the two never overlap vertically.
  layout.picturePx = {(w - pw) / 2, (h - ph) / 2 + 0.04f * h, pw, ph};
  layout.progressPx = {0.1f * w, h - 0.06f * h, 0.8f * w, 0.015f * h};
  layout.markTextPx = 0.045f * h;
  // The name sits in the band between the picture and the screen's bottom (or the video's bar).
  layout.captionTextPx = 0.05f * h;
  layout.captionCenterPx = {w / 2, (layout.picturePx.YMax() + layout.progressPx.y) / 2};
  return layout;
}

void HouseAdOverlay::Render(engine::RenderContext& ctx) {
  if (&ctx.camera != camera.Get() || !network || !network->Showing()) return;
  const HouseAd& ad = *network->Showing();
  const auto& picture = ad.Picture();
  // Without a picture the layout assumes a square, which still places the mark and the name.
  // HitTest uses the same fallback; change both together or taps miss what is drawn.
  const Vector2 size = picture ? Vector2{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())}
                               : Vector2{1, 1};
  const Layout layout = ComputeLayout(ctx.targetSizePx, size);
  const bool rewarded = ad.GetFormat() == HouseAd::Format::Rewarded;
  const bool closeAvailable = network->CloseAvailable();
  const float progress = network->CloseProgress();

  // Batches are drawn in the order they are to cover each other: backdrop, picture, mark, name,
  // and the controls last so that nothing hides them. Texture 0 is passed for shapes that have
  // only a colour.
  Batch plain;
  plain.Box({0, 0, ctx.targetSizePx.x, ctx.targetSizePx.y}, BACKDROP);
  plain.Draw(ctx.renderer, 0);
  if (picture) {
    Batch image;
    image.Box(layout.picturePx, Color::White());
    image.Draw(ctx.renderer, picture->Id());
  }

  // The mark over the picture's top left corner and the product's name: an advertisement must
  // never pass for the app's own content.
  const auto drawText = [&](const TextRaster& raster, Vector2 topLeft, Color color) {
    if (!raster.texture) return;
    Batch text;
    // The box has exactly the texture's size, because the text was already rasterised for its size
    // on this screen; scaling it here would blur it.
    text.Box({topLeft.x, topLeft.y, static_cast<float>(raster.texture->Width()),
              static_cast<float>(raster.texture->Height())}, color);
    text.Draw(ctx.renderer, raster.texture->Id());
  };
  // The mark and the name have a cache each. With a shared one they would replace each other's
  // texture twice in every frame.
  const TextRaster& adMark = Rasterize(_mark, network->adMark, layout.markTextPx);
  if (adMark.texture) {
    const Vector2 markSize{static_cast<float>(adMark.texture->Width()), static_cast<float>(adMark.texture->Height())};
    const float pad = layout.markTextPx * 0.35f;
    // Just above the picture, whose corners may be rounded off.
    const float faceH = markSize.y + pad;
    const Rect face{layout.picturePx.x, layout.picturePx.y - faceH - 0.015f * ctx.targetSizePx.y, markSize.x + 2 * pad,
                    faceH};
    Batch badge;
    badge.Box(face, MARK_FACE);
    badge.Draw(ctx.renderer, 0);
    drawText(adMark, {face.x + pad, face.y + pad / 2}, MARK_TEXT);
  }
  const TextRaster& caption = Rasterize(_caption, ad.Creative().displayName, layout.captionTextPx);
  if (caption.texture) {
    const Vector2 captionSize{static_cast<float>(caption.texture->Width()), static_cast<float>(caption.texture->Height())};
    const Vector2 topLeft = layout.captionCenterPx - captionSize / 2;
    const float pad = layout.captionTextPx * 0.4f;  // a dark tab keeps the name clear of the screen beneath
    Batch tab;
    tab.Box({topLeft.x - pad, topLeft.y, captionSize.x + 2 * pad, captionSize.y}, CAPTION_TAB);
    tab.Draw(ctx.renderer, 0);
    drawText(caption, topLeft, CAPTION);
  }

  Batch controls;
  const Vector2 c = layout.closeCenterPx;
  const float r = layout.closeRadiusPx;
  controls.Ring(c, 0, r, 1, closeAvailable ? CLOSE_FACE : WAITING);
  // The ring lies on the outer 14 percent of the disc and grows with the progress. A rewarded
  // advertisement shows the same progress in the bar at the bottom instead.
  if (!closeAvailable && !rewarded) controls.Ring(c, r * 0.86f, r, progress, CLOSE_FACE);  // the countdown
  const float arm = r * 0.42f;
  const Color mark = closeAvailable ? CLOSE_MARK : CLOSE_MARK.WithAlpha(0.5f);
  controls.Bar(c + Vector2{-arm, -arm}, c + Vector2{arm, arm}, r * 0.2f, mark);
  controls.Bar(c + Vector2{-arm, arm}, c + Vector2{arm, -arm}, r * 0.2f, mark);
  if (rewarded) {
    const Rect bar = layout.progressPx;
    controls.Box(bar, WAITING);
    controls.Box({bar.x, bar.y, bar.width * progress, bar.height}, CLOSE_FACE);
  }
  controls.Draw(ctx.renderer, 0);
}

// Returns `cache` itself, refilled only when the text or the rounded size differs. The texture is
// null when there is no text, no font backend or the rasterising failed, so callers check it
// before drawing.
const HouseAdOverlay::TextRaster& HouseAdOverlay::Rasterize(TextRaster& cache, const std::string& text, float sizePx) {
  // At least 1, so an unused cache, whose size is 0, never counts as a match.
  const int size = std::max(1, static_cast<int>(std::lround(sizePx)));
  if (cache.text == text && cache.sizePx == size) return cache;
  // The key is stored before the attempt, so a failure is remembered too and is not repeated every
  // frame; a new text or size tries again.
  cache = {text, size, nullptr};
  engine::Engine& engine = engine::Engine::Current();
  engine::FontRasterizer* fonts = engine.GetBackend().fonts.get();
  if (!fonts || text.empty()) return cache;
  engine::TextStyle style;
  style.fontPath = engine.Resources().FontFile(FONT_RESOURCE);
  style.sizePx = size;
  engine::Image image;
  if (fonts->Rasterize(style, text, image)) cache.texture = engine::Texture::FromImage(image, "HouseAdText");
  return cache;
}

HouseAdOverlay::Target HouseAdOverlay::HitTest(Vector2 p) const {
  if (!network || !network->Showing()) return Target::None;
  const auto& picture = network->Showing()->Picture();
  const Vector2 size = picture ? Vector2{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())}
                               : Vector2{1, 1};
  const Layout layout = ComputeLayout(engine::Engine::Current().ScreenSizePx(), size);
  const Vector2 d = p - layout.closeCenterPx;
  // A little more than the drawn circle: a missed close tap must not open the advertisement.
  if (d.x * d.x + d.y * d.y <= std::pow(layout.closeRadiusPx * 1.25f, 2.0f)) return Target::Close;
  if (layout.picturePx.Contains(p)) return Target::Picture;
  return Target::None;
}

// Refused by the network until the close control is available.
void HouseAdOverlay::OnBackKey() {
  if (network) network->CloseShowing();
}

void HouseAdOverlay::ProcessInput() {
  engine::Input& input = engine::Input::Current();
  const float heightPx = engine::Engine::Current().ScreenSizePx().y;
  for (int i = 0; i < input.TouchCount(); ++i) {
    const engine::Touch& touch = input.GetTouch(i);
    input.ClaimTouch(touch.fingerId);  // nothing beneath the advertisement gets a touch
    // Touches count y from the bottom and the layout from the top: at a height of 1080, a touch at
    // y 1000 becomes 80.
    const Vector2 p{touch.position.x, heightPx - touch.position.y};
    using Phase = engine::Touch::Phase;
    if (touch.phase == Phase::Began) {
      _pressed[touch.fingerId] = HitTest(p);
    } else if (touch.phase == Phase::Ended || touch.phase == Phase::Canceled) {
      auto it = _pressed.find(touch.fingerId);
      // A finger that was already down before this overlay saw it has no entry and counts as None,
      // so lifting it does nothing.
      const Target target = it == _pressed.end() ? Target::None : it->second;
      // Erased before any of the exits below, so that a later touch with the same finger id starts
      // without an old target.
      if (it != _pressed.end()) _pressed.erase(it);
      // A tap counts only when the finger lifts on the target it went down on; sliding off the
      // picture or the close control cancels it. Past this line a target other than None also
      // means that HitTest has just found a network and an advertisement.
      if (touch.phase == Phase::Canceled || target != HitTest(p)) continue;
      if (target == Target::Close) network->CloseShowing();
      else if (target == Target::Picture) network->ClickShowing();
    }
  }
}

}  // namespace services
