/*
 * Update compares relativePos and the object's local position with the values saved last time. A
 * changed relativePos is turned into a position; otherwise a changed position is turned back into
 * percentages. Both branches save both sides, so one change is not answered by another in the next
 * frame. If both changed in the same frame, relativePos wins.
 */
#include "app/ui/FullScreenRelativeMove.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

struct ScreenFrame {
  float widthPx, heightPx, adjustment;
};

ScreenFrame CurrentFrame(const engine::SceneObject& object) {
  return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()),
          toolkit::UiRoot::GetPixelSizeAdjustment(&object)};
}

}  // namespace

// Gives each of the eight flag combinations its own number: no flags make 1 + 2 + 8 = 11,
// mirrorHorizontal alone 9, flipXY alone 3. None is 0 or FORCE_UPDATE_CODE, so the initial saved z
// of 0 and a forced update both count as a change.
float FullScreenRelativeMove::FlagCode() const {
  const float h = mirrorHorizontal ? -1.0f : 1.0f;
  const float v = mirrorVertical ? -2.0f : 2.0f;
  return h + v + (flipXY ? 0.0f : 8.0f);
}

void FullScreenRelativeMove::RefreshZeroPoint() {
  if (zeroObject) zeroPoint = zeroObject->GetTransform().LocalPosition();
}

void FullScreenRelativeMove::Start() { localPosSaved = GetTransform().LocalPosition(); }

void FullScreenRelativeMove::Update() {
  relativePos.z = FlagCode();
  const ScreenFrame frame = CurrentFrame(Owner());
  // Nothing has been saved yet, so a pending change waits for a usable frame; the divisions below
  // also need nonzero values.
  if (frame.widthPx <= 0 || frame.heightPx <= 0 || frame.adjustment <= 0) return;
  const float sx = mirrorHorizontal ? -1.0f : 1.0f;
  const float sy = mirrorVertical ? -1.0f : 1.0f;
  auto& transform = GetTransform();

  if (relativePos != relativePosSaved) {
    relativePosSaved = relativePos;
    RefreshZeroPoint();
    const float p = flipXY ? relativePos.y : relativePos.x;  // goes along the screen's width
    const float q = flipXY ? relativePos.x : relativePos.y;  // goes along the screen's height
    // At 50 percent, 1000 pixels and an adjustment of 2, x lies 2 * 50 * 1000 / 100 = 1000 units
    // from the zero point.
    const engine::Vector3 position{frame.adjustment * p * sx * frame.widthPx / 100 + zeroPoint.x,
                                   frame.adjustment * q * sy * frame.heightPx / 100 + zeroPoint.y,
                                   transform.LocalPosition().z + zeroPoint.z};
    transform.SetLocalPosition(position);
    localPosSaved = position;
    return;
  }

  if (transform.LocalPosition() != localPosSaved) {
    // Moved by something else: take the percentages from the new place. This is the exact
    // inverse of the placement above, so that a later recompute keeps the object where it is.
    localPosSaved = transform.LocalPosition();
    RefreshZeroPoint();
    const float alongWidth = (localPosSaved.x - zeroPoint.x) * sx * 100 / frame.widthPx / frame.adjustment;
    const float alongHeight = (localPosSaved.y - zeroPoint.y) * sy * 100 / frame.heightPx / frame.adjustment;
    relativePos.x = flipXY ? alongHeight : alongWidth;
    relativePos.y = flipXY ? alongWidth : alongHeight;
    relativePos.z = relativePosSaved.z;
    relativePosSaved = relativePos;
  }
}

}  // namespace app
