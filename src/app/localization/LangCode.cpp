/*
 * Finds a language by its position in the name table, which doubles as the enum value.
 */
#include "app/localization/LangCode.h"

#include "engine/Text.h"

namespace app {

std::optional<LangCode> ParseLangCode(std::string_view name) {
  for (int i = 0; i < LANG_CODE_COUNT; ++i)
    if (engine::EqualsIgnoreCase(name, LANG_CODE_NAMES[i])) return static_cast<LangCode>(i);
  return std::nullopt;
}

}  // namespace app
