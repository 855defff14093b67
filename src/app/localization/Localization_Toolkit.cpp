/*
 * Answers the toolkit's text lookups from one registered component whose dictionary holds a single
 * language. Register() stores the instance and gives toolkit::Localization a provider that goes
 * through Localize() to Get(). A language name enters at SetCurrentLanguage(), which finds its
 * text file and passes it to Load(); that fills the dictionary and then broadcasts OnLocalize. The
 * "Language" preference is shared with MyLang, so a write or delete first asks
 * KeyHoldsServiceLanguage().
 */
#include "app/localization/Localization_Toolkit.h"

#include "app/localization/DictionaryReader.h"
#include "app/localization/LangCode.h"
#include "app/localization/MyLang.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "toolkit/Localization.h"
#include "toolkit/UiRoot.h"

namespace app {

Localization_Toolkit* Localization_Toolkit::_mInstance = nullptr;

Localization_Toolkit* Localization_Toolkit::Instance() {
  if (_mInstance) return _mInstance;
  auto& engine = engine::Engine::Current();
  if (auto* found = engine.FindObjectOfType<Localization_Toolkit>(true)) {
    // Awake compares itself with the instance, so a component registered here passes that test
    // later and is not destroyed as a second copy.
    found->Register();
    return found;
  }
  engine::SceneObject* object = engine.CreateObject("_Localization");
  object->DontDestroyOnLoad();
  auto* created = object->AddComponent<Localization_Toolkit>();
  if (!_mInstance) created->Register();  // inside a build scope it wakes later
  return _mInstance;
}

void Localization_Toolkit::ResetForTests() {
  _mInstance = nullptr;
  toolkit::Localization::SetProvider(nullptr);
}

void Localization_Toolkit::Register() {
  _mInstance = this;
  toolkit::Localization::SetProvider([](std::string_view key) { return Localize(key); });
}

void Localization_Toolkit::Awake() {
  if (_mInstance && _mInstance != this) {
    engine::Destroy(&Owner());
    return;
  }
  Register();
  if (!Owner().Parent()) Owner().DontDestroyOnLoad();
  MyLang::CurrentLanguage();  // the service stores its start language first
  SetCurrentLanguage(GetEngine().Prefs().GetString(PREFS_Language, startingLanguage));
  // With "EN" stored by the service and no text of that name, the call above loads nothing, so the
  // first listed asset is loaded instead.
  if (mLanguage.empty() && !languages.empty()) SetCurrentLanguage(languages.front()->Name());
}

void Localization_Toolkit::OnEnable() {
  if (!_mInstance) Register();
}

void Localization_Toolkit::OnDestroy() {
  // A second copy destroyed by Awake must leave the real instance and its provider registered.
  if (_mInstance != this) return;
  _mInstance = nullptr;
  toolkit::Localization::SetProvider(nullptr);
}

void Localization_Toolkit::SetCurrentLanguage(std::string_view value) {
  if (value == mLanguage) return;
  startingLanguage = std::string(value);
  if (!value.empty()) {
    for (const auto& asset : languages) {
      if (asset && asset->Name() == value) {
        Load(*asset);
        return;
      }
    }
    if (auto asset = GetEngine().Resources().LoadText(value)) {
      Load(*asset);
      return;
    }
  }
  mDictionary.clear();
  if (!KeyHoldsServiceLanguage()) GetEngine().Prefs().DeleteKey(PREFS_Language);
}

bool Localization_Toolkit::KeyHoldsServiceLanguage() const {
  auto& prefs = GetEngine().Prefs();
  return prefs.HasKey(PREFS_Language) && ParseLangCode(prefs.GetString(PREFS_Language, "")).has_value();
}

void Localization_Toolkit::Load(const engine::TextAsset& asset) {
  mLanguage = asset.Name();
  if (!KeyHoldsServiceLanguage()) {
    auto& prefs = GetEngine().Prefs();
    prefs.SetString(PREFS_Language, mLanguage);
    prefs.Flush();
  }
  // emplace keeps an existing entry, so without clearing first the former language's texts would
  // win.
  mDictionary.clear();
  for (auto& [key, text] : DictionaryReader(&asset).ReadDictionary()) mDictionary.emplace(key, std::move(text));
  // Sent last, so that labels asking for their text now get the new language.
  for (toolkit::UiRoot* root : GetEngine().FindObjectsOfType<toolkit::UiRoot>())
    root->Owner().BroadcastMessage("OnLocalize", engine::MessageArg{static_cast<engine::Component*>(this)});
}

std::string Localization_Toolkit::Get(std::string_view key) const {
  // With both "Play" and "Play Mobile" in the file, the key "Play" gives the second.
  if (auto it = mDictionary.find(std::string(key) + std::string(MOBILE_SUFFIX)); it != mDictionary.end()) return it->second;
  if (auto it = mDictionary.find(key); it != mDictionary.end()) return it->second;
  return std::string(key);
}

std::string Localization_Toolkit::Localize(std::string_view key) {
  return _mInstance ? _mInstance->Get(key) : std::string(key);
}

}  // namespace app
