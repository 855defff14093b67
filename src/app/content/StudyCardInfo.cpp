/*
 * Splits a card's authored key into its name key and file name, and reads its localized entry as
 * "name@folder", where a '#' in the name part rules the card out for the current language.
 */
#include "app/content/StudyCardInfo.h"

#include "app/localization/MyLang.h"
#include "engine/Text.h"

namespace app {

StudyCardInfo::StudyCardInfo(std::string_view resName) { SetResName(resName); }

void StudyCardInfo::SetResName(std::string_view value) {
  if (value.empty()) {
    _resName.clear();
    _resNameImageSound.clear();
    return;
  }
  const auto parts = engine::Split(value, '|');
  _resName = parts[0];
  // "pig|2" gives "pig" and "pig2"; with "pig|" both stay "pig".
  _resNameImageSound = parts.size() > 1 && !parts[1].empty() ? parts[0] + parts[1] : parts[0];
}

std::string StudyCardInfo::name() const {
  const std::string entry = MyLang::Get(_resName, LangSection::Cards);
  return engine::TrimCopy(std::string_view(entry).substr(0, entry.find('@')));
}

bool StudyCardInfo::IsCardAvailableForCurrentLanguage() const { return name().find('#') == std::string::npos; }

std::string StudyCardInfo::ImageResourceFolder() const {
  const std::string entry = MyLang::Get(_resName, LangSection::Cards);
  const size_t at = entry.find('@');
  if (at == std::string::npos) return MyLang::CurrentLanguageStr();
  const std::string_view rest = std::string_view(entry).substr(at + 1);
  // A second '@' ends the folder: "a@b@c" gives "b".
  return engine::TrimCopy(rest.substr(0, rest.find('@')));
}

}  // namespace app
