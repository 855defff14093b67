#pragma once
// A subscription to MyLang's language-change event held by a component: subscribed with
// Subscribe, removed by Unsubscribe or when the holder is destroyed, so a destroyed component is
// never called back.
#include <functional>

#include "engine/Event.h"

namespace app {

class LanguageListener {
 public:
  // Replaces an earlier subscription of this holder.
  void Subscribe(std::function<void()> onLanguageChanged);
  void Unsubscribe() { _subscription.Reset(); }
  bool Subscribed() const { return static_cast<bool>(_subscription); }

 private:
  engine::Subscription _subscription;
};

}  // namespace app
