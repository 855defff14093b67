/*
 * Awake makes sure a label exists and sets its line width; ShowHide does both again before it
 * fades. SetText refits the label after each text. mVisible holds the wanted state at once, while
 * the object stays active until a fade-out has finished.
 */
#include "app/ui/MyLabel.h"

#include <cmath>
#include <string>

#include "app/ui/MissingComponentError.h"
#include "app/ui/MyTweenAlpha.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "toolkit/Label.h"
#include "toolkit/UiRoot.h"

namespace app {

void MyLabel::Awake() {
  mVisible = Owner().ActiveSelf();
  RequireLabel();
  ApplyScreenWidthPercent();
}

void MyLabel::RequireLabel() {
  if (!uiLabel) uiLabel = GetComponent<toolkit::Label>();
  // The object's path in the message tells which scene object lacks the label.
  if (!uiLabel) throw MissingComponentError("MyLabel must be attached to a label component (" + Owner().Path() + ")");
}

std::optional<std::string> MyLabel::Text() const {
  if (!uiLabel) return std::nullopt;
  return uiLabel->Text();
}

void MyLabel::SetText(std::string_view text) {
  if (!uiLabel) return;
  uiLabel->SetText(std::string(text));
  FitToScreenWidth();
}

float MyLabel::ScreenWidthUnits() const {
  return static_cast<float>(engine::Screen::Width()) * toolkit::UiRoot::GetPixelSizeAdjustment(&uiLabel->Owner());
}

void MyLabel::ApplyScreenWidthPercent() {
  if (!uiLabel || lineWidthScreenPercent <= 0.01f) return;
  // A fraction of 0.8 on a screen 1001 units wide gives 800.8, cut to 800.
  uiLabel->SetLineWidth(std::trunc(lineWidthScreenPercent * ScreenWidthUnits()));
}

void MyLabel::FitToScreenWidth() {
  if (!uiLabel || maxWidthScreenPercent <= 0.01f) return;
  // Only the width is replaced; the fit height stays as it was.
  uiLabel->SetFitSize({std::trunc(maxWidthScreenPercent * ScreenWidthUnits()), uiLabel->FitSize().y});
}

void MyLabel::ShowHide(bool doVisible) {
  if (doVisible == mVisible) return;
  mVisible = doVisible;
  if (doVisible) Owner().SetActive(true);
  // The label may have gone since Awake, so it is looked up again; this throws if none is found.
  RequireLabel();
  ApplyScreenWidthPercent();
  engine::SceneObject* labelObject = &uiLabel->Owner();
  if (doVisible) uiLabel->SetAlpha(0);  // nothing flashes before the fade starts
  MyTweenAlpha* tween = doVisible ? MyTweenAlpha::Begin(labelObject, showDelay, 0, alfa)
                                  : MyTweenAlpha::Begin(labelObject, hideDelay, alfa, 0);
  engine::Handle<MyLabel> self(this);
  tween->WhenFinished([self] {
    // A label shown again during its fade-out has mVisible true and must stay active.
    if (self && !self->mVisible) self->Owner().SetActive(false);
  });
}

void MyLabel::HideInstant() {
  mVisible = false;
  Owner().SetActive(false);
}

}  // namespace app
