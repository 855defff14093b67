/*
 * Keeps a selected index into a list of options and, while open, shows them in temporary objects
 * placed directly under the canvas. Show creates the blocker first and the list second, so the
 * list covers the blocker and gets its taps first. Choosing an item goes through SetValue and then
 * Hide, while a tap outside or the back key only calls Hide. The callbacks hold handles to the
 * drop-down, so they do nothing once it is gone.
 */
#include "canvas/Dropdown.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/CanvasButton.h"
#include "canvas/CanvasImage.h"
#include "canvas/CanvasText.h"
#include "canvas/RectMask.h"
#include "canvas/RectTransform.h"
#include "canvas/ScrollView.h"
#include "engine/Engine.h"
#include "engine/FramePhases.h"
#include "engine/SceneObject.h"

namespace canvas {

using engine::SceneObject;
using engine::Vector2;

namespace {

// On the area outside an open list: the back key (Escape) closes the list, not the screen.
class ListCloser : public engine::Component, public engine::BackKeyReceiver {
 public:
  engine::Handle<Dropdown> dropdown;
  std::string_view TypeName() const override { return "ListCloser"; }
  void OnBackKey() override {
    if (dropdown) dropdown->Hide();
  }
};

}  // namespace

void Dropdown::SetValue(int index) { Select(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Select(index, false); }

// The index is clamped: with 3 options 7 becomes 2, and with none the result is 0. Choosing the
// current value again changes nothing and raises no event.
void Dropdown::Select(int index, bool notify) {
  index = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
  if (index == _value) return;
  _value = index;
  // The caption is refreshed before the event, so listeners already see the new value on screen.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(index);
}

void Dropdown::RefreshShownValue() {
  // Null when there are no options; the caption is then emptied and its image hidden.
  const OptionData* shown = _value < static_cast<int>(options.size()) ? &options[static_cast<size_t>(_value)] : nullptr;
  if (CanvasText* text = captionText.Get()) text->text = shown ? shown->text : std::string();
  if (CanvasImage* image = captionImage.Get()) {
    image->sprite = shown ? shown->image : nullptr;
    // Disabled without a sprite, because an image with none would draw a plain coloured rectangle.
    image->SetEnabled(image->sprite != nullptr);
  }
}

// Resets the value without raising onValueChanged.
void Dropdown::ClearOptions() {
  options.clear();
  _value = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  // The index stays as it was, but options added to an empty list give index 0 something to show.
  RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEvent& e) {
  if (interactable && e.button == PointerEvent::Button::Primary && !IsExpanded()) Show();
}

// The open list hangs under the canvas, not under this object, so it would otherwise stay on
// screen.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::Show() {
  Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  if (IsExpanded() || !canvas || options.empty()) return;
  SceneObject& root = canvas->Owner();
  const engine::Handle<Dropdown> self(this);

  // Everything outside the list: a clear full-canvas area that closes the list when tapped.
  SceneObject* blocker = root.CreateChild("Dropdown Blocker");
  GetOrAddRect(*blocker).StretchToParent();
  // Invisible yet still hit, since Canvas::Raycast looks at raycastTarget and not at colour.
  blocker->AddComponent<CanvasImage>()->color = engine::Color::Clear();
  blocker->AddComponent<ListCloser>()->dropdown = self;
  auto* outside = blocker->AddComponent<CanvasButton>();
  outside->keyboardFocus = false;
  outside->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  _blocker = blocker;

  // The list, under the drop-down's rectangle (canvas space), as wide as the drop-down.
  const RectTransform& own = GetOrAddRect(Owner());
  const engine::Rect r = own.LocalRect();
  // Corners are mapped into canvas space and the width is measured between them, so any scale on
  // the way up to the canvas is included.
  const engine::Matrix4x4 toCanvas = own.ToCanvas();
  const engine::Vector3 bottomLeft = toCanvas.MultiplyPoint({r.x, r.y, 0});
  const engine::Vector3 topLeft = toCanvas.MultiplyPoint({r.x, r.YMax(), 0});
  const float width = (toCanvas.MultiplyPoint({r.XMax(), r.y, 0}) - bottomLeft).Length();
  const float contentHeight = itemHeight * static_cast<float>(options.size());
  const float wanted = maxListHeight > 0 ? std::min(contentHeight, maxListHeight) : contentHeight;
  const float roomBelow = bottomLeft.y, roomAbove = canvas->SizeUnits().y - topLeft.y;
  // Below is preferred when the list fits there or has at least as much room as above. Wanting 300
  // with 120 below and 500 above opens upwards; with 200 below and 150 above it opens downwards,
  // cut to 200.
  const bool below = roomBelow >= wanted || roomBelow >= roomAbove;
  // At least one option shows, even on a drop-down squeezed against both edges.
  const float height = std::min(wanted, std::max(below ? roomBelow : roomAbove, itemHeight));

  SceneObject* list = root.CreateChild("Dropdown List");
  RectTransform& listRect = GetOrAddRect(*list);
  listRect.anchorMin = listRect.anchorMax = {0, 0};
  // The pivot is the corner that touches the drop-down, so the list grows away from it.
  listRect.pivot = below ? Vector2{0, 1} : Vector2{0, 0};
  listRect.anchoredPosition = below ? bottomLeft.XY() : topLeft.XY();
  listRect.sizeDelta = {width, height};
  list->AddComponent<CanvasImage>()->color = listColor;  // also takes drags between items
  // The content can be taller than the list; the mask hides the rest.
  list->AddComponent<RectMask>();

  SceneObject* content = list->CreateChild("Content");
  RectTransform& contentRect = GetOrAddRect(*content);
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0.5f, 1};
  contentRect.sizeDelta = {0, contentHeight};
  // Scrolled just far enough that the selected option's bottom edge is in view.
  const float selectedBottom = itemHeight * static_cast<float>(_value + 1);
  // With items of 40, ten options and a height of 200, index 6 has its bottom at 280 and scrolls
  // by 80, while index 2 gives -80 and stays at 0. The height never exceeds contentHeight, so the
  // upper limit is not negative.
  contentRect.anchoredPosition = {0, std::clamp(selectedBottom - height, 0.0f, contentHeight - height)};
  list->AddComponent<ScrollView>()->content = &contentRect;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) BuildItem(*content, i);
  _list = list;
}

// Text and picture are taken from the option as the list opens, so later changes to `options` do
// not reach items already built.
SceneObject* Dropdown::BuildItem(SceneObject& content, int index) {
  const OptionData& option = options[static_cast<size_t>(index)];
  SceneObject* item = content.CreateChild("Item " + std::to_string(index) + ": " + option.text);
  RectTransform& rect = GetOrAddRect(*item);
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, itemHeight};
  // Measured down from the content's top edge: with a height of 40, index 2 sits at -80.
  rect.anchoredPosition = {0, -itemHeight * static_cast<float>(index)};
  auto* background = item->AddComponent<CanvasImage>();
  background->color = index == _value ? selectedItemColor : listColor;
  const engine::Handle<Dropdown> self(this);
  auto* button = item->AddComponent<CanvasButton>();
  button->startsFocus = index == _value;
  // Hide is called separately because Select returns early when the current option is picked
  // again, and the list must close then too.
  button->onClick.AddListener([self, index] {
    if (!self) return;
    self->SetValue(index);
    self->Hide();
  });

  // For a height of 40 the padding is 6, a picture measures 42 by 28, and the text after it starts
  // at 6 + 42 + 6 = 54.
  const float pad = itemHeight * 0.15f;
  float textLeft = pad;
  if (option.image) {
    SceneObject* picture = item->CreateChild("Image");
    RectTransform& pr = GetOrAddRect(*picture);
    pr.anchorMin = pr.anchorMax = {0, 0.5f};
    pr.pivot = {0, 0.5f};
    pr.anchoredPosition = {pad, 0};
    pr.sizeDelta = {(itemHeight - 2 * pad) * 1.5f, itemHeight - 2 * pad};
    auto* image = picture->AddComponent<CanvasImage>();
    image->sprite = option.image;
    image->preserveAspect = true;
    // The picture takes no hits, so a tap on it lands on the item's background.
    image->raycastTarget = false;
    textLeft += pr.sizeDelta.x + pad;
  }
  SceneObject* label = item->CreateChild("Text");
  RectTransform& lr = GetOrAddRect(*label);
  lr.StretchToParent();
  lr.SetOffsetMin({textLeft, 0});
  lr.SetOffsetMax({-pad, 0});
  auto* text = label->AddComponent<CanvasText>();
  text->text = option.text;
  text->fontSize = itemFontSize;
  text->color = itemTextColor;
  text->horizontalAlign = CanvasText::HorizontalAlign::Left;
  text->wrap = false;
  return item;
}

// Can be called while closed, as OnDisable may do: both handles are then empty and nothing is
// destroyed.
void Dropdown::Hide() {
  if (SceneObject* list = _list.Get()) engine::Destroy(list);
  if (SceneObject* blocker = _blocker.Get()) engine::Destroy(blocker);
  _list.Reset();
  _blocker.Reset();
}

}  // namespace canvas
