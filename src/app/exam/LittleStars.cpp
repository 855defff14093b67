/*
 * Reads the stored star count for one card set and language from the preferences and paints it on
 * the texture widgets below this object. Awake gathers the widgets, draws once and subscribes to
 * language changes, because the preference key contains the language. Update redraws when
 * updateNow has been set, and OnDestroy ends the subscription, whose callback holds a plain
 * pointer to this object.
 */
#include "app/exam/LittleStars.h"

#include "app/localization/MyLang.h"
#include "app/navigation/MainMenuItem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneObject.h"
#include "toolkit/TextureWidget.h"

namespace app {

std::string LittleStars::StarsKey(std::string_view cardSetId, std::string_view languageName) {
  return "stars:" + std::string(cardSetId) + "-" + std::string(languageName);
}

void LittleStars::Awake() {
  stars.clear();
  for (int i = 0; i < Owner().ChildCount(); ++i)
    for (auto* widget : Owner().Child(i)->GetComponentsInChildren<toolkit::TextureWidget>(true)) stars.emplace_back(widget);
  // A linked menu item overrides a cardSetId set on this component; this has to happen before the
  // first draw, which builds its key from it.
  if (mainMenuItem) cardSetId = mainMenuItem->cardSetId;
  DisplayStars();
  _listener.Subscribe([this] { DisplayStars(); });
}

void LittleStars::OnDestroy() { _listener.Unsubscribe(); }

void LittleStars::Update() {
  if (!updateNow) return;
  updateNow = false;
  DisplayStars();
}

void LittleStars::DisplayStars() {
  // The default of -1 tells "no result stored" apart from a stored result of 0, which shows three
  // empty stars.
  starCount = cardSetId.empty() ? -1 : GetEngine().Prefs().GetInt(StarsKey(cardSetId, MyLang::CurrentLanguageStr()), -1);
  if (starCount >= 0) engine::Log::Info("* LittleStars " + cardSetId + ": " + std::to_string(starCount));
  if (showZeroStars && starCount < 0) starCount = 0;
  for (size_t k = 0; k < stars.size(); ++k) {
    toolkit::TextureWidget* star = stars[k].Get();
    if (!star) continue;
    // Subtracting 1 centres a row of three on x = 0: with starDeltaX 65 the stars stand at -65, 0
    // and 65.
    star->GetTransform().SetLocalPosition({starDeltaX * (static_cast<float>(k) - 1), starY, 0});
    star->ClearMaterial();
    if (starCount < 0) {
      star->SetEnabled(false);
      star->SetTexture(nullptr);
    } else {
      star->SetEnabled(true);
      // A count of 2 fills the widgets 0 and 1 and leaves widget 2 empty.
      const auto& texture = static_cast<int>(k) < starCount ? imageStarFilled : imageStarEmpty;
      star->SetTexture(texture);
      // Keeps the picture's aspect ratio at the height of one star.
      if (texture && texture->Height() > 0)
        star->GetTransform().SetLocalScale(
            {starHeight / static_cast<float>(texture->Height()) * static_cast<float>(texture->Width()), starHeight, 1});
    }
    star->MarkAsChanged();
  }
}

}  // namespace app
