#pragma once
// The seven languages of the app. The names are significant: they are stored in the preference
// store, they are the language columns of the localization data and the names of the
// per-language resource folders.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

enum class LangCode : std::int32_t { EN = 0, RU = 1, UK = 2, DE = 3, FR = 4, ES = 5, PL = 6 };

inline constexpr int LANG_CODE_COUNT = 7;
inline constexpr std::array<std::string_view, LANG_CODE_COUNT> LANG_CODE_NAMES{"EN", "RU", "UK", "DE",
                                                                              "FR", "ES", "PL"};

constexpr std::string_view LangCodeName(LangCode code) { return LANG_CODE_NAMES[static_cast<int>(code)]; }

// One of the seven names, without regard to case; nothing for any other text.
std::optional<LangCode> ParseLangCode(std::string_view name);

}  // namespace app
