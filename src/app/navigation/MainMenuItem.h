#pragma once
// One card-set tile of the main menu. A quick tap (released within touchDeltaTime) plays the
// click sound, stores the set under "CardSet" and the menu camera's x under "CameraPosX", waits
// for the release animation and opens the study screen. A press shows the set's name in the hint
// label shared by all tiles; held longer than touchDeltaTime it speaks the name once and opens
// nothing. The tile reloads its set on a language change.
#include <memory>
#include <string>

#include "app/content/CardSetInfo.h"
#include "app/localization/LanguageListener.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"

namespace engine {
class Animation;
}
namespace toolkit {
class Label;
}

namespace app {

class MainMenuItem : public engine::Component {
 public:
  static constexpr float HINT_SHOW_SECS = 3.2f;  // the name stays this long after the last press
  static constexpr float HINT_FADE_SECS = 0.1f;

  float touchDeltaTime = 0.8f;
  engine::Handle<toolkit::Label> labelHint;  // shared by all tiles; may be absent
  std::shared_ptr<engine::AudioClip> clickSound;
  std::shared_ptr<engine::AudioClip> cardSetNameSound;  // loaded by UpdateCardSetInfo
  std::string cardSetId;
  bool updateCardSetInfo = false;  // reload after this frame's updates
  CardSetInfo cardSetInfo;
  float clicktime = 0;
  bool isClicked = false;
  bool isPressed = false;
  float waitTime = 0;
  engine::Handle<toolkit::Label> nameLabel;  // shows the set's name on the tile; may be absent

  // Reloads the set record, its name on the tile and its spoken name in the current language.
  void UpdateCardSetInfo();

  // ---- UI camera reports ----
  void OnPress(bool pressed);
  void OnClick();

  std::string_view TypeName() const override { return "MainMenuItem"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Sequence PlayAnimation(bool forward);
  engine::Sequence LoadLevelNow();
  engine::Sequence SetLabelHint(std::string str);
  engine::Sequence WhileAnimationPlays();
  void FadeLabel(float fromAlpha, float toAlpha);

  LanguageListener _listener;
};

}  // namespace app
