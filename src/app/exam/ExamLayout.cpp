#include "app/exam/ExamLayout.h"

#include <algorithm>
#include <memory>

#include "app/study/StudyCard.h"
#include "app/ui/FullScreenRelativeMove.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Vector2;
using Property = AnimationClip::Property;

constexpr float FLY_IN_DROP = 240;      // a card flies in from this far below its cell
constexpr float FLY_IN_FROM_SCALE = 0.3f;
constexpr float OVERSHOOT = 1.05f;      // a card grows a little past its size before it settles
constexpr float HIDDEN_SCALE = 0.2f;
constexpr float ERROR_SIGN_SHARE = 0.7f;  // of the frame's shorter side
constexpr int FRAME_DEPTH = 1, IMAGE_DEPTH = 2, SIGN_DEPTH = 3;
constexpr int MIDDLE_DEPTH_RAISE = 10;
constexpr float STAR_ROW_SHARE = 1.2f;  // the row's height against a star's size

// These parts carry their own alpha, so a fade needs the same curve on each of them; a part left
// out would stay visible while the rest of the card disappears.
const std::string_view FADED_PARTS[] = {ExamLayout::FRAME_NAME, StudyCard::IMAGE_NAME, StudyCard::NO_SIGN_NAME};

AnimationCurve Constant(float value) { return AnimationCurve::Linear({{0, value}}); }

void AddScale(AnimationClip& clip, const AnimationCurve& curve) {
  clip.AddCurve("", Property::ScaleX, curve).AddCurve("", Property::ScaleY, curve);
}

void AddAlpha(AnimationClip& clip, const AnimationCurve& curve) {
  for (std::string_view part : FADED_PARTS) clip.AddCurve(std::string(part), Property::Alpha, curve);
}

// From below its cell, small and transparent, up into the cell; `delaySecs` first.
std::shared_ptr<AnimationClip> MoveClip(const ExamPlaces::Place& cell, float delaySecs) {
  // The delay is part of the clip, so the cards can be started together and still arrive in turn.
  // For the card at index 2, d is 0.14 s: it waits there, is opaque at 0.35 s, is largest at about
  // 0.43 s and settles at 0.56 s. Time 0 of this clip also serves as the Away pose and its end as
  // the Cell pose.
  auto clip = std::make_shared<AnimationClip>(std::string(ExamLayout::MOVE_CLIP));
  const float d = delaySecs, end = d + ExamLayout::MOVE_SECS, peak = d + ExamLayout::MOVE_SECS * 0.7f;
  clip->AddCurve("", Property::PositionX, Constant(cell.center.x));
  clip->AddCurve("", Property::PositionY, AnimationCurve::Smooth({{0, cell.center.y - FLY_IN_DROP},
                                                                  {d, cell.center.y - FLY_IN_DROP},
                                                                  {end, cell.center.y}}));
  AddScale(*clip, AnimationCurve::Smooth({{0, FLY_IN_FROM_SCALE}, {d, FLY_IN_FROM_SCALE}, {peak, OVERSHOOT}, {end, 1}}));
  AddAlpha(*clip, AnimationCurve::Linear({{0, 0}, {d, 0}, {d + ExamLayout::MOVE_SECS * 0.5f, 1}}));
  return clip;
}

// From its cell to the middle, growing to the middle's size.
std::shared_ptr<AnimationClip> CenterClip(const ExamPlaces::Place& cell, const ExamPlaces::Place& middle) {
  auto clip = std::make_shared<AnimationClip>(std::string(ExamLayout::CENTER_CLIP));
  const float end = ExamLayout::CENTER_SECS, zoom = middle.size.x / cell.size.x;
  clip->AddCurve("", Property::PositionX, AnimationCurve::Smooth({{0, cell.center.x}, {end, middle.center.x}}));
  clip->AddCurve("", Property::PositionY, AnimationCurve::Smooth({{0, cell.center.y}, {end, middle.center.y}}));
  AddScale(*clip, AnimationCurve::Smooth({{0, 1}, {end * 0.75f, zoom * OVERSHOOT}, {end, zoom}}));
  // The alpha is constant but still needed: each of the three clips sets position, scale and
  // alpha, so sampling one alone fixes the whole pose whatever the card showed before.
  AddAlpha(*clip, Constant(1));
  return clip;
}

// Shrinking and fading away in the middle (backwards: appearing there).
std::shared_ptr<AnimationClip> HideClip(const ExamPlaces::Place& cell, const ExamPlaces::Place& middle) {
  auto clip = std::make_shared<AnimationClip>(std::string(ExamLayout::HIDE_CLIP));
  // The first keys equal the last keys of CenterClip (same place, same zoom, alpha 1), so the card
  // leaves the middle without a jump. Change the two together.
  const float end = ExamLayout::HIDE_SECS, zoom = middle.size.x / cell.size.x;
  clip->AddCurve("", Property::PositionX, Constant(middle.center.x));
  clip->AddCurve("", Property::PositionY, Constant(middle.center.y));
  AddScale(*clip, AnimationCurve::Smooth({{0, zoom}, {end * 0.25f, zoom * OVERSHOOT}, {end, zoom * HIDDEN_SCALE}}));
  AddAlpha(*clip, AnimationCurve::Linear({{0, 1}, {end * 0.3f, 1}, {end, 0}}));
  return clip;
}

void SetDepth(engine::SceneObject& card, std::string_view part, int depth) {
  if (engine::SceneObject* o = card.FindInChildren(part))
    if (auto* widget = o->GetComponent<toolkit::Widget>()) widget->SetDepth(depth);
}

}  // namespace

ExamPlaces ExamPlaces::Compute(Vector2 screen, int cardCount, const ExamLayoutValues& v) {
  ExamPlaces p;
  if (cardCount <= 0 || screen.x <= 0 || screen.y <= 0) return p;
  const float areaWidth = std::max(screen.x - 2 * v.margin, 1.0f);
  const float areaHeight = std::max(screen.y - v.topBar - v.margin, 1.0f);

  // The grid whose cells are largest; no grid leaves a row empty. A cell is the picture; its
  // white card reaches frameBorder beyond it.
  const float spacing = v.gap + 2 * v.frameBorder;  // between two pictures
  const float innerWidth = areaWidth - 2 * v.frameBorder, innerHeight = areaHeight - 2 * v.frameBorder;
  Vector2 cell{0, 0};
  for (int rows = 1; rows <= cardCount; ++rows) {
    const int columns = (cardCount + rows - 1) / rows;
    if (columns * (rows - 1) >= cardCount) continue;
    Vector2 size{(innerWidth - static_cast<float>(columns - 1) * spacing) / static_cast<float>(columns),
                 (innerHeight - static_cast<float>(rows - 1) * spacing) / static_cast<float>(rows)};
    if (size.x <= 0 || size.y <= 0) continue;
    if (size.x > size.y * v.maxCellAspect) size.x = size.y * v.maxCellAspect;
    if (size.x < size.y * v.minCellAspect) size.y = size.x / v.minCellAspect;
    if (size.x * size.y > cell.x * cell.y) {
      cell = size;
      p.columns = columns;
      p.rows = rows;
    }
  }
  if (p.columns == 0) return p;

  // Rows from the top, each centred (a last row with fewer cards too), the grid centred in the
  // area below the top bar.
  const float areaMiddle = screen.y / 2 - v.topBar - areaHeight / 2;
  const float gridHeight = static_cast<float>(p.rows) * cell.y + static_cast<float>(p.rows - 1) * spacing;
  for (int k = 0; k < cardCount; ++k) {
    const int row = k / p.columns, column = k % p.columns;
    const int inRow = std::min(p.columns, cardCount - row * p.columns);
    const float rowWidth = static_cast<float>(inRow) * cell.x + static_cast<float>(inRow - 1) * spacing;
    const Vector2 center{-rowWidth / 2 + cell.x / 2 + static_cast<float>(column) * (cell.x + spacing),
                         areaMiddle + gridHeight / 2 - cell.y / 2 - static_cast<float>(row) * (cell.y + spacing)};
    p.cells.push_back({center, cell});
  }

  // The middle card: between the top bar and the name under it, of the cells' shape, with the
  // row of stars above it (the stars never cover the picture). Where both do not fit in that band
  // the row rises into the top bar, between the corner buttons when the screen is wide enough for
  // it, and the card is made as much smaller as the row still needs.
  const Vector2 framed{cell.x + 2 * v.frameBorder, cell.y + 2 * v.frameBorder};
  const float bandTop = screen.y / 2 - v.topBar, bandBottom = v.bottomBar - screen.y / 2;
  const bool rowBetweenCorners = screen.x / 2 - (v.starSpacing + v.starSize / 2) >= v.topBar;
  const float starsTop = rowBetweenCorners ? screen.y / 2 - v.margin : bandTop;
  const auto rowHeight = [&](float zoom) {
    return v.starSize * std::min(1.0f, cell.x * zoom / 3 / v.starSpacing) * STAR_ROW_SHARE;
  };
  float zoom = std::min({v.maxMiddleZoom, areaWidth / framed.x, (bandTop - bandBottom) / framed.y});
  zoom = std::max(std::min(zoom, (starsTop - bandBottom - rowHeight(zoom)) / framed.y), 0.1f);
  p.middle = {{0, 0}, cell * zoom};
  p.starSpacing = std::min(v.starSpacing, p.middle.size.x / 3);
  p.starScale = p.starSpacing / v.starSpacing;
  const float row = rowHeight(zoom), cardHeight = framed.y * zoom;
  // Centred in the band together when they fit there, else the row as high as it may go.
  const float cardTop = cardHeight + row <= bandTop - bandBottom ? (bandTop + bandBottom) / 2 + (cardHeight - row) / 2
                                                                  : std::min(bandTop, starsTop - row);
  p.middle.center.y = cardTop - cardHeight / 2;
  p.starRowCenter = {0, cardTop + row / 2};
  return p;
}

// A card's place in the list picks its cell, its delay and its pose, while SetPose goes by
// card.index; the two must agree. A null handle is skipped but keeps its cell.
void ExamLayout::Apply(const std::vector<engine::Handle<StudyCard>>& cards) {
  const float adj = toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
  const Vector2 screen{adj * static_cast<float>(engine::Screen::Width()), adj * static_cast<float>(engine::Screen::Height())};
  _places = ExamPlaces::Compute(screen, static_cast<int>(cards.size()), values);
  // Resizing keeps the poses already recorded, and only added cards start as Away; clearing here
  // would send visible cards back below their cells on a new layout.
  _poses.resize(cards.size(), Pose::Away);
  for (size_t k = 0; k < cards.size() && k < _places.cells.size(); ++k)
    if (StudyCard* card = cards[k].Get()) LayOutCard(*card, static_cast<int>(k));
  PlaceStars();
}

void ExamLayout::LayOutCard(StudyCard& card, int index) {
  const ExamPlaces::Place& cell = _places.cells[static_cast<size_t>(index)];
  card.frameSize = cell.size;
  card.ApplyFullScreen();
  if (engine::SceneObject* frame = card.Owner().FindInChildren(FRAME_NAME))
    if (auto* sprite = frame->GetComponent<toolkit::SpriteWidget>())
      sprite->SetSize(cell.size.x + 2 * values.frameBorder, cell.size.y + 2 * values.frameBorder);
  card.CheckImage();
  if (card.noSignImage) {
    const float side = std::min(cell.size.x, cell.size.y) * ERROR_SIGN_SHARE;
    card.noSignImage->GetTransform().SetLocalScale({side, side, 1});
  }
  // The clips hold absolute coordinates, so they are built anew for each layout, and before
  // SnapToPose, which samples them by name.
  if (auto* animation = card.GetComponent<engine::Animation>()) {
    animation->AddClip(MoveClip(cell, MOVE_STAGGER_SECS * static_cast<float>(index)));
    animation->AddClip(CenterClip(cell, _places.middle));
    animation->AddClip(HideClip(cell, _places.middle));
  }
  SnapToPose(card, PoseOf(index));
  ApplyDepths(card, PoseOf(index));
}

// Puts the card in place without playing anything, by sampling one end of a clip. A card without
// an Animation, or a clip not found, is left as it is.
void ExamLayout::SnapToPose(StudyCard& card, Pose pose) const {
  auto* animation = card.GetComponent<engine::Animation>();
  if (!animation) return;
  const auto sample = [&](std::string_view name, bool atEnd) {
    if (engine::AnimationState* state = animation->GetState(name))
      state->Clip().SampleInto(card.Owner(), atEnd ? state->Length() : 0);
  };
  switch (pose) {
    case Pose::Away: sample(MOVE_CLIP, false); break;
    case Pose::Cell: sample(MOVE_CLIP, true); break;
    case Pose::Middle: sample(CENTER_CLIP, true); break;
    case Pose::Hidden: sample(HIDE_CLIP, true); break;
  }
}

// The pose is stored when the move starts, not when it ends, so a layout made during the move
// already uses the destination. A negative index is ignored, and an index past the end grows the
// list with Away.
void ExamLayout::SetPose(StudyCard& card, Pose pose) {
  if (card.index < 0) return;
  const auto index = static_cast<size_t>(card.index);
  if (index >= _poses.size()) _poses.resize(index + 1, Pose::Away);
  _poses[index] = pose;
  ApplyDepths(card, pose);
}

// Raising the parts by the same amount keeps frame, picture and sign in order: 11, 12 and 13 in
// the middle, above the 3 that a neighbour's sign can reach. Any other pose brings back 1, 2 and
// 3.
void ExamLayout::ApplyDepths(StudyCard& card, Pose pose) {
  const int raise = pose == Pose::Middle ? MIDDLE_DEPTH_RAISE : 0;
  SetDepth(card.Owner(), FRAME_NAME, FRAME_DEPTH + raise);
  SetDepth(card.Owner(), StudyCard::IMAGE_NAME, IMAGE_DEPTH + raise);
  SetDepth(card.Owner(), StudyCard::NO_SIGN_NAME, SIGN_DEPTH + raise);
}

ExamLayout::Pose ExamLayout::PoseOf(int index) const {
  return index >= 0 && static_cast<size_t>(index) < _poses.size() ? _poses[static_cast<size_t>(index)] : Pose::Away;
}

// Runs after the cards in Apply and relies on _places being fresh.
void ExamLayout::PlaceStars() {
  for (size_t k = 0; k < starPositions.size(); ++k) {
    engine::SceneObject* marker = starPositions[k].Get();
    if (!marker) continue;
    // Centres the row on its middle marker: three markers at a spacing of 300 get -300, 0 and 300.
    // A missing marker leaves its slot empty.
    const float x = _places.starSpacing * (static_cast<float>(k) - static_cast<float>(starPositions.size() - 1) / 2);
    marker->GetTransform().SetLocalPosition({_places.starRowCenter.x + x, _places.starRowCenter.y, 0});
    marker->GetTransform().SetLocalScale({_places.starScale, _places.starScale, 1});
    // Stars already shown follow their markers.
    if (engine::SceneObject* row = marker->Parent())
      for (int i = 0; i < row->ChildCount(); ++i)
        if (auto* mover = row->Child(i)->GetComponent<FullScreenRelativeMove>(); mover && mover->zeroObject == marker)
          mover->ForceUpdatePosition();
  }
}

}  // namespace app
