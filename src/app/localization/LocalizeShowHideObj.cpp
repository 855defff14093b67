/*
 * Compares the text from MyLang trimmed and upper-cased; the "#key#" given for a missing text
 * therefore hides the object.
 */
#include "app/localization/LocalizeShowHideObj.h"

#include "app/localization/MyLang.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace app {

void LocalizeShowHideObj::Apply(LangCode /*language*/) {
  const std::string value = MyLang::Get(key.empty() ? Owner().Name() : key);
  Owner().SetActive(engine::Trim(engine::ToUpper(value)) == "YES");
}

}  // namespace app
