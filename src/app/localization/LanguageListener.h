#pragma once
// A subscription to MyLang's language-change event held by a component: subscribed with
// Subscribe, removed by Unsubscribe or when the holder is destroyed, so a destroyed component is
// never called back.
#include <functional>
#include <memory>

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
  bool Subscribed() const { return static_cast<bool>(_subscription); }

 private:
  std::shared_ptr<void> _subscription;
};

}  // namespace app
