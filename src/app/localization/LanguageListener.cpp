/*
 * Assigns to the holder's single subscription slot, which is how an earlier subscription gets
 * replaced.
 */
#include "app/localization/LanguageListener.h"

#include <utility>

#include "app/localization/MyLang.h"

namespace app {

void LanguageListener::Subscribe(std::function<void()> onLanguageChanged) {
  _subscription = MyLang::OnLanguageChanged().Subscribe(std::move(onLanguageChanged));
}

}  // namespace app
