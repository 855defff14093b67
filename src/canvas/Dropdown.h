#pragma once
// A choice among options (each a text and an optional picture) of the canvas. It shows the
// selected option in its caption text and caption image; a primary-button click opens a list of
// the options over the whole canvas, below the drop-down (above it when there is more room
// there and not enough below). A list taller than the room on that side, or than
// `maxListHeight`, is cut to fit and scrolls (drag or scroll wheel, through a ScrollView); it
// opens scrolled so that the selected option shows. Choosing an option (a tap without a drag)
// selects it and closes the list; a tap outside the list, or the back key, closes it without a
// change. Each change of the selected index raises `onValueChanged` with the new index;
// selecting the index already selected raises nothing. In an open list the keyboard focus
// starts on the selected option.
#include <memory>
#include <string>
#include <vector>

#include "canvas/Event.h"
#include "canvas/PointerHandler.h"
#include "canvas/Sprite.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Color.h"

namespace canvas {

class CanvasImage;
class CanvasText;

class Dropdown : public engine::Component, public PointerHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  bool interactable = true;
  engine::Handle<CanvasText> captionText;
  engine::Handle<CanvasImage> captionImage;
  std::vector<OptionData> options;
  Event<int> onValueChanged;
  // The list's look.
  float itemHeight = 72;
  float itemFontSize = 36;
  float maxListHeight = 0;  // canvas units; 0: only the canvas limits the list
  engine::Color listColor = engine::Color::Rgb8(250, 250, 250);
  engine::Color selectedItemColor = engine::Color::Rgb8(200, 225, 255);
  engine::Color itemTextColor = engine::Color::Rgb8(40, 40, 40);

  std::string_view TypeName() const override { return "Dropdown"; }

  int Value() const { return _value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Shows the selected option in the caption text and image.
  void RefreshShownValue();
  void ClearOptions();
  void AddOptions(const std::vector<OptionData>& more);

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(_list); }

  void OnPointerClick(const PointerEvent& e) override;
  bool TakesKeyboardFocus() const override { return interactable; }

 protected:
  void OnDisable() override;

 private:
  void Select(int index, bool notify);
  engine::SceneObject* BuildItem(engine::SceneObject& content, int index);
  int _value = 0;
  engine::Handle<engine::SceneObject> _list;
  engine::Handle<engine::SceneObject> _blocker;
};

}  // namespace canvas
