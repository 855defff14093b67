/*
 * Runs the shared life cycle and leaves the visible change to each subclass's Apply().
 */
#include "app/localization/LocalizedComponent.h"

#include "app/localization/MyLang.h"

namespace app {

void LocalizedComponent::Localize() {
  const LangCode current = MyLang::CurrentLanguage();
  if (mLanguage == current) return;
  // Recorded before Apply(), so a target that could not be updated is not retried until the
  // language changes.
  mLanguage = current;
  Apply(current);
}

void LocalizedComponent::Localization_OnLanguageChanged() { Localize(); }

void LocalizedComponent::Awake() {
  Prepare();
  Localize();
  _listener.Subscribe([this] { Localization_OnLanguageChanged(); });
}

void LocalizedComponent::OnEnable() {
  if (LocalizesOnEnable()) Localize();
}

void LocalizedComponent::OnDestroy() { _listener.Unsubscribe(); }

}  // namespace app
