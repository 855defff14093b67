#include "app/localization/LanguageListener.h"

#include <utility>

#include "app/localization/MyLang.h"

namespace app {

void LanguageListener::Subscribe(std::function<void()> onLanguageChanged) {
  Unsubscribe();
  _event = &MyLang::OnLanguageChanged();
  _id = _event->Add(std::move(onLanguageChanged));
}

void LanguageListener::Unsubscribe() {
  if (!_event) return;
  _event->Remove(_id);
  _event = nullptr;
}

}  // namespace app
