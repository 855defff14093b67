/*
 * Deactivates its own object unless the question is switched off, or was shown and left no dislike
 * flag.
 */
#include "app/gate/HideRateButtonIfDisliked.h"

#include "app/gate/DoYouLikeThisApp.h"
#include "engine/SceneObject.h"

namespace app {

void HideRateButtonIfDisliked::Start() {
  if (DoYouLikeThisApp::DoYouLikeThisGameRundays() > 0 &&
      (!DoYouLikeThisApp::IsUserAskedForRating() || DoYouLikeThisApp::UserDislikeTheApp()))
    Owner().SetActive(false);
}

}  // namespace app
