/*
 * Replaces the base Start: one rule sets the object's active state both ways, and the layout
 * padding is then fitted to the result.
 */
#include "app/localization/ShowIfRussianGP.h"

#include "app/ads/AppInfo.h"
#include "app/localization/MyLang.h"
#include "canvas/LayoutGroup.h"
#include "engine/SceneObject.h"

namespace app {

bool ShowIfRussianGP::KeepsObject() const {
  return MyLang::CurrentLanguage() == LangCode::RU && AppInfo::IsGooglePlayBuild;
}

void ShowIfRussianGP::Start() {
  Owner().SetActive(KeepsObject());
  // Must follow SetActive, whose result ActiveSelf reads back.
  if (layoutGroup) layoutGroup->padding.bottom = Owner().ActiveSelf() ? bottomPaddingShown : bottomPaddingHidden;
}

}  // namespace app
