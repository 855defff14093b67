#pragma once
// A subscription to MyLang's language-change event held by a component: subscribed with
// Subscribe, removed by Unsubscribe or when the holder is destroyed, so a destroyed component is
// never called back.
#include <functional>

#include "app/localization/ChangeEvent.h"

namespace app {

class LanguageListener {
 public:
  LanguageListener() = default;
  ~LanguageListener() { Unsubscribe(); }
  LanguageListener(const LanguageListener&) = delete;
  LanguageListener& operator=(const LanguageListener&) = delete;

  // Replaces an earlier subscription of this holder.
  void Subscribe(std::function<void()> onLanguageChanged);
  void Unsubscribe();
  bool Subscribed() const { return _event != nullptr; }

 private:
  ChangeEvent* _event = nullptr;  // the service's event outlives every holder
  ChangeEvent::ListenerId _id = 0;
};

}  // namespace app
