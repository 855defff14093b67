#pragma once
// The toolkit's key-value localization: a process-wide provider (set by the app) that turns a
// key into the text of the current language. Without a provider a key reads as itself. When
// the language changes the provider's owner sends "OnLocalize" to the objects under the UI
// roots, and LocalizeLabel components apply their keys again.
#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

class Localization {
 public:
  using Provider = std::function<std::string(std::string_view key)>;
  // Null removes the provider (tests reset it this way).
  static void SetProvider(Provider provider);
  static bool HasProvider();
  static std::string Get(std::string_view key);
};

}  // namespace toolkit
