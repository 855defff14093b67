#pragma once
// Sections of the localization data; a section is passed to the store by its name.
#include <cstdint>
#include <string_view>

namespace app {

enum class LangSection : std::int32_t { UI = 0, Cards = 1 };

constexpr std::string_view LangSectionName(LangSection section) {
  return section == LangSection::Cards ? "Cards" : "UI";
}

}  // namespace app
