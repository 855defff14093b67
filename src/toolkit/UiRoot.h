#pragma once
// The top of a toolkit screen. It fixes the design height: one UI unit is one design pixel, and
// the UI cameras below it show exactly `manualHeight` units from bottom to top on any screen
// (their orthographic size is kept at manualHeight / 2). With a `minimumWidth`, a screen
// narrower than minimumWidth : manualHeight (a phone held upright) shows minimumWidth units
// across instead, and more than manualHeight units from bottom to top: a screen laid out for
// that width keeps working, with room to spare above and below. The root itself keeps scale 1,
// so world units below it are UI units.
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace toolkit {

class UiRoot : public engine::Component {
 public:
  int manualHeight = 1080;
  int minimumWidth = 0;  // UI units; 0: the height alone decides

  std::string_view TypeName() const override { return "UiRoot"; }

  // UI units per screen pixel: manualHeight / screen height, or minimumWidth / screen width
  // when that is more.
  float PixelSizeAdjustment() const;
  // The adjustment of the root above `object` (the object itself included); 1 without one.
  static float GetPixelSizeAdjustment(const engine::SceneObject* object);
  static UiRoot* Find(const engine::SceneObject* object);
  // Sets the orthographic size of every camera below the root and resets the root's scale.
  // Runs when the root wakes and whenever the units change (its fields or the screen); a UI
  // camera added later keeps its own size in step (UiCamera does), any other camera needs a call
  // of Apply().
  void Apply();
  // Half the screen's height in UI units.
  float OrthographicSize() const;

 protected:
  void Awake() override { Apply(); }
  void Update() override;

 private:
  float _appliedSize = 0;
};

}  // namespace toolkit
