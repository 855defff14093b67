#pragma once
// A toolkit label that fades in and out (MyTweenAlpha) and can take its line width from the
// screen width. The study screen, the exam and the slide show show their info messages on it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace toolkit {
class Label;
}

namespace app {

class MyLabel : public engine::Component {
 public:
  float showDelay = 0.8f;
  float hideDelay = 0.2f;
  float alfa = 1;
  float lineWidthScreenPercent = 0;  // fraction of the screen width (0.8 = 80 %); 0: not used
  // The widest a text may be, as a fraction of the screen width: the label's fit width (a longer
  // text is shown with a smaller font, toolkit::Label::SetFitSize); 0: not used.
  float maxWidthScreenPercent = 0;
  engine::Handle<toolkit::Label> uiLabel;  // the label on the same object when not set
  bool mVisible = false;

  // The label's text; none without a label. Setting does nothing without a label.
  std::optional<std::string> Text() const;
  void SetText(std::string_view text);
  bool Visible() const { return mVisible; }
  void SetVisible(bool visible) { ShowHide(visible); }

  void ShowHide(bool doVisible);
  void HideInstant();
  // Line width = lineWidthScreenPercent x screen width in UI units (whole units).
  void ApplyScreenWidthPercent();
  // Fit width = maxWidthScreenPercent x screen width in UI units (whole units).
  void FitToScreenWidth();

  std::string_view TypeName() const override { return "MyLabel"; }

 protected:
  // Fails with MissingComponentError when there is no label.
  void Awake() override;

 private:
  void RequireLabel();
  float ScreenWidthUnits() const;
};

}  // namespace app
