/*
 * Builds the recipe from which study cards are instantiated. The clips and the sign texture are
 * made once, together with the template, and the lambda holds them by shared pointer, so cards
 * from one template share them. Each instantiation then fills an empty card object with its
 * components and two children, the picture and the sign above it. The fade in the hide clip finds
 * the picture by child name, so that name and the clip must stay in step.
 */
#include "app/scenes/StudyCardTemplate.h"

#include <algorithm>
#include <cmath>

#include "app/study/MyDragCamera.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyButton.h"
#include "engine/BoxCollider.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "toolkit/TextureWidget.h"

namespace app {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using Property = engine::AnimationClip::Property;

constexpr float ATTENTION_ZOOM = 1.06f;
constexpr float ATTENTION_SECS = 0.45f;
constexpr float HIDE_SECS = 0.5f;
constexpr float MOVE_SECS = 0.4f;
constexpr float CENTER_SECS = 0.5f;
constexpr int NO_SIGN_SIZE_PX = 256;

// One curve drives both X and Y, so the card keeps its proportions while it scales. Keys are pairs
// of seconds and scale, in rising time.
std::shared_ptr<AnimationClip> ScaleClip(std::string_view name, std::vector<AnimationCurve::Key> keys) {
  auto clip = std::make_shared<AnimationClip>(std::string(name));
  const AnimationCurve curve = AnimationCurve::Smooth(std::move(keys));
  clip->AddCurve("", Property::ScaleX, curve).AddCurve("", Property::ScaleY, curve);
  return clip;
}

}  // namespace

StudyCardClips StudyCardClips::Make() {
  StudyCardClips clips;
  // Overshoots to 1.06 x 1.01, about 1.07, at 0.315 s and settles at 1.06, so the card is still
  // enlarged when the clip ends.
  clips.attention = ScaleClip(ATTENTION, {{0, 1}, {ATTENTION_SECS * 0.7f, ATTENTION_ZOOM * 1.01f}, {ATTENTION_SECS, ATTENTION_ZOOM}});
  clips.hide = ScaleClip(HIDE, {{0, 1}, {HIDE_SECS * 0.3f, 1.05f}, {HIDE_SECS, 0.2f}});
  // Opacity holds at 1 until 0.15 s, while the card swells to 1.05, then falls to 0 as it shrinks.
  clips.hide->AddCurve("Image", Property::Alpha, AnimationCurve::Linear({{0, 1}, {HIDE_SECS * 0.3f, 1}, {HIDE_SECS, 0}}));
  clips.move = ScaleClip(MOVE, {{0, 1}, {MOVE_SECS * 0.5f, 0.92f}, {MOVE_SECS, 1}});
  clips.center = ScaleClip(CENTER, {{0, 0.8f}, {CENTER_SECS * 0.7f, 1.04f}, {CENTER_SECS, 1}});
  return clips;
}

std::shared_ptr<engine::Texture> MakeNoSignTexture(int sizePx) {
  engine::Image image;
  image.Resize(sizePx, sizePx);
  // For 256 pixels c is 128, the ring runs from radius 94.72 to 122.88, and the bar reaches 16.64
  // to each side of the diagonal.
  const float c = static_cast<float>(sizePx) / 2, outer = c * 0.96f, inner = c * 0.74f, bar = c * 0.13f;
  for (int y = 0; y < sizePx; ++y)
    for (int x = 0; x < sizePx; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float barDistance = std::fabs(dx - dy) / std::sqrt(2.0f);  // the diagonal, top-left to bottom-right
      // Coverage with a one-pixel soft edge.
      const float ring = std::clamp(std::min(outer - r, r - inner) + 0.5f, 0.0f, 1.0f);
      // The bar runs one pixel into the ring, which hides the joint between their soft edges but
      // keeps the bar from sticking out.
      const float slash = r < inner + 1 ? std::clamp(bar - barDistance + 0.5f, 0.0f, 1.0f) : 0.0f;
      const float alpha = std::max(ring, slash);
      std::uint8_t* p = image.Pixel(x, y);
      // The red is written even where alpha is 0, so texture filtering at the edge mixes in no
      // other colour.
      p[0] = 222, p[1] = 38, p[2] = 38, p[3] = static_cast<std::uint8_t>(alpha * 255);
    }
  return engine::Texture::FromImage(image, "NoSign");
}

engine::ObjectTemplate MakeStudyCardTemplate(engine::Handle<MyDraggableCamera> camera,
                                             engine::Handle<engine::SceneObject> tapReceiver, int layer,
                                             std::string tapMessage) {
  auto clips = std::make_shared<StudyCardClips>(StudyCardClips::Make());
  auto noSign = MakeNoSignTexture(NO_SIGN_SIZE_PX);
  return engine::ObjectTemplate("StudyCard", [=](engine::SceneObject& card) {
    card.SetLayer(layer);
    card.AddComponent<StudyCard>();
    auto* animation = card.AddComponent<engine::Animation>();
    animation->clip = clips->attention;
    for (const auto& clip : {clips->attention, clips->hide, clips->move, clips->center}) animation->AddClip(clip);

    // The picture; its scale is the screen size in UI units, so a unit collider covers it.
    engine::SceneObject* image = card.CreateChild(std::string(StudyCard::IMAGE_NAME));
    image->SetLayer(layer);
    image->AddComponent<toolkit::TextureWidget>();
    image->AddComponent<engine::BoxCollider>();
    // Tested at each instantiation, not when the template is made.
    if (camera) image->AddComponent<MyDragCamera>()->draggableCamera = camera;
    auto* tap = image->AddComponent<MyButton>();
    tap->messageTarget = tapReceiver;
    tap->functionName = tapMessage;

    engine::SceneObject* sign = card.CreateChild(std::string(StudyCard::NO_SIGN_NAME));
    sign->SetLayer(layer);
    auto* signWidget = sign->AddComponent<toolkit::TextureWidget>();
    signWidget->SetTexture(noSign);
    // Depth 1 puts the sign over the picture; it starts disabled, so a new card shows no error.
    signWidget->SetDepth(1);
    signWidget->SetEnabled(false);
    sign->GetTransform().SetLocalPosition({0, 0, -1});
    sign->GetTransform().SetLocalScale({NO_SIGN_SIZE_PX * 1.0f, NO_SIGN_SIZE_PX * 1.0f, 1});
  });
}

}  // namespace app
