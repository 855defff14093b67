#pragma once
// The toolkit's own key-value localization (its LocalizeLabel components ask it through
// toolkit::Localization): one key = value text file per language, the loaded language's texts
// in memory, "OnLocalize" sent to everything under the UI roots when a language is loaded. A
// single instance survives scene loads.
//
// It keeps its language under the preference "Language" as a language file's name ("English"),
// the key under which the language service (MyLang) keeps the app's language as a LangCode name
// ("EN"). The service owns the key: it makes its choice before this component reads the key, and
// a stored LangCode name is never overwritten or deleted here (the service would otherwise meet
// "English" at the next start and lose the child's language).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {
class TextAsset;
}

namespace app {

class Localization_Toolkit : public engine::Component {
 public:
  static constexpr std::string_view PREFS_Language = "Language";
  static constexpr std::string_view MOBILE_SUFFIX = " Mobile";

  std::string startingLanguage = "English";
  std::vector<std::shared_ptr<engine::TextAsset>> languages;  // the asset's name is the language
  std::map<std::string, std::string, std::less<>> mDictionary;
  std::string mLanguage;

  // The registered instance; else one found in the scenes; else a new "_Localization" object.
  static Localization_Toolkit* Instance();
  static bool IsActive() { return _mInstance != nullptr; }
  const std::string& CurrentLanguage() const { return mLanguage; }
  void SetCurrentLanguage(std::string_view value);
  void Load(const engine::TextAsset& asset);
  // The text of key + " Mobile", else of key, else the key itself.
  std::string Get(std::string_view key) const;
  // The instance's text when one exists, else the key.
  static std::string Localize(std::string_view key);
  static void ResetForTests();

  std::string_view TypeName() const override { return "Localization_Toolkit"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Register();
  // Whether the stored "Language" is the language service's (a LangCode name).
  bool KeyHoldsServiceLanguage() const;
  static Localization_Toolkit* _mInstance;
};

}  // namespace app
