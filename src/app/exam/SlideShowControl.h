#pragma once
// Runs the slide show: plays the cards of the set in the scene parameter "CardSet" one after
// another, pass after pass, without the child's help. It opens on the card the child was
// looking at in the study screen ("CurrentResName") and begins with the card after it; each card
// blends in from the previous one (the camera transition on this object, from the view on screen
// to the view being prepared), then speaks its name, plays its sound and its animation, and
// after a pause the next card follows. A pass ends with the card it began after; after
// `repeatCount` passes (none: without end) the show returns to the main menu. A tap on the card
// cuts its sound and moves on at once; the back button or key leaves at any time.
// With "RandomCardOrder" on, the order is shuffled once when the show starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"
#include "engine/math/Vector2.h"

namespace canvas {
class CameraTransition;
}

namespace app {

class CardSetInfo;
class MyButton;
class SlideShowCardView;
class StudyCardInfo;

class SlideShowControl : public engine::Component {
 public:
  // ---- set in the scene ----
  int repeatCount = 3;     // passes through the set; 0 or less: without end
  float delayBefore = 0;   // seconds between the end of the transition and the card's sound
  float delayAfter = 1;    // seconds after the card's sound before the next card
  engine::Handle<MyButton> buttonBack;
  engine::Handle<SlideShowCardView> cardView1, cardView2;

  // ---- kept by the component ----
  std::string cardSetId;
  std::unique_ptr<CardSetInfo> currentCardSetInfo;
  std::vector<std::shared_ptr<StudyCardInfo>> slideShowCardInfos;  // in play order
  int startCardInfoIndex = 0;
  int currentCardInfoIndex = 0;
  engine::Handle<canvas::CameraTransition> transAssistant;
  engine::Vector2 savedScreenResolution{0, 0};
  bool cam1_is_camA = true;
  engine::Handle<SlideShowCardView> cardViewA, cardViewB;  // on screen, coming in

  SlideShowControl();
  ~SlideShowControl() override;

  // The set's cards available in the current language, shuffled when "RandomCardOrder" is on.
  void FillSlideShowCardInfoList();
  // Swaps the views, fills view B with the current card and points the transition from A to B
  // (B shows the card's name when the transition has ended).
  void LoadCardsAndAssignCameras();
  void PlaySlideShow();
  // A tap on the card.
  void OnCardClicked();
  // Back to the main menu.
  void ExitLevel();

  std::string_view TypeName() const override { return "SlideShowControl"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Sequence _PlaySlideShow();
  const std::string& ResourcePath() const;

  bool _clicked = false;
  bool _leaving = false;
};

}  // namespace app
