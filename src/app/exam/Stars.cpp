/*
 * Builds and removes the row of result stars in timed sequences. ShowStars and HideStars start
 * Show and Hide; Show has CreateStar make a child per position, and Hide plays the children's
 * clips backwards from the last to the first. Both sequences keep _isWorking true while they run,
 * which the showStarsNow trigger respects and other callers can ask through IsWorking.
 */
#include "app/exam/Stars.h"

#include <string>

#include "app/content/MyUtils.h"
#include "app/exam/Star.h"
#include "app/ui/FullScreenRelativeMove.h"
#include "app/ui/MissingComponentError.h"
#include "app/ui/RelativeScale.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

namespace app {

void Stars::Start() {
  for (int i = Owner().ChildCount() - 1; i >= 0; --i) Owner().Child(i)->SetActive(false);
  if (static_cast<int>(starPositions.size()) < STAR_COUNT) throw MissingComponentError("starPositions - must have 3 objects");
}

void Stars::Update() {
  if (!showStarsNow) return;
  // The trigger is cleared even while a sequence is running, so such a request is dropped, not
  // queued.
  showStarsNow = false;
  if (!_isWorking) ShowStars(static_cast<float>(showStarsCount), true);
}

void Stars::ShowStars(float starCount, bool playSound) { StartSequence(Show(starCount, playSound)); }

void Stars::HideStars(bool playSound) { StartSequence(Hide(playSound)); }

engine::Sequence Stars::Show(float starCount, bool playSound) {
  _isWorking = true;
  // The guard clears the flag however the sequence ends, also when it is destroyed during a wait.
  engine::ScopeGuard done([this] { _isWorking = false; });
  for (int i = 0; i < STAR_COUNT && i < static_cast<int>(starPositions.size()); ++i) {
    // A count of 2 fills positions 0 and 1. A fraction fills the star it reaches into: 1.5 is
    // greater than 1, so position 1 is filled too.
    if (Star* star = CreateStar(starCount > static_cast<float>(i), starPositions[static_cast<size_t>(i)].Get()))
      star->playSound = playSound;
    co_await engine::Seconds(delay);
  }
}

engine::Sequence Stars::Hide(bool playSound) {
  _isWorking = true;
  engine::ScopeGuard done([this] { _isWorking = false; });
  for (int i = Owner().ChildCount() - 1; i >= 0; --i) {
    // Children may have disappeared during the wait, so the index is checked against the present
    // count.
    if (i >= Owner().ChildCount()) continue;
    Star* star = Owner().Child(i)->GetComponent<Star>();
    if (!star) continue;
    star->playSound = playSound;
    MyUtils::PlayAnimation(star->GetComponent<engine::Animation>(), "", false);
    co_await engine::Seconds(delay);
  }
}

Star* Stars::CreateStar(bool isFilled, engine::SceneObject* zeroStar) {
  engine::SceneObject* object = starTemplate.Instantiate(&Owner());
  Star* star = object ? object->GetComponent<Star>() : nullptr;
  if (!star) return nullptr;
  // The number runs on across shows: a second row of three is named star3 to star5.
  object->SetName("star" + std::to_string(_created++));
  star->isFilled = isFilled;
  object->GetTransform().SetLocalPosition({0, 0, 0});
  // The star keeps to its position and its size, also when the screen changes shape.
  auto* mover = object->GetComponent<FullScreenRelativeMove>();
  // The template may already carry this component; one is added only when it is missing.
  if (!mover) mover = object->AddComponent<FullScreenRelativeMove>();
  mover->zeroObject = zeroStar;
  mover->relativePos = {0, 0, 0};
  auto* scale = object->GetComponent<RelativeScale>();
  if (!scale) scale = object->AddComponent<RelativeScale>();
  scale->masterObject = zeroStar;
  // The clip starts last, once the star has its state, position and scale master.
  MyUtils::PlayAnimation(object->GetComponent<engine::Animation>(), "", true);
  return star;
}

}  // namespace app
