/*
 * Answers questions about the user's language, the local time and the operating system, and passes
 * links and programs on to the platform. Language parsing rests on one table and needs no engine,
 * so it can run before one exists; the calls that read DeviceSettings or the Backend need a
 * current engine. Where the backend has no platform, they return a fallback or a failure instead
 * of calling it.
 */
#include "engine/Device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace engine {
namespace {

struct LanguageInfo {
  SystemLanguage language;
  std::string_view name;
  std::string_view code;  // ISO 639-1
};

// The Unknown row is the one with an empty code, and ParseLanguage skips it by that. The array
// size must grow with each added row, or the table does not compile.
constexpr std::array<LanguageInfo, 27> LANGUAGES{{
    {SystemLanguage::Unknown, "Unknown", ""},        {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Russian, "Russian", "ru"},      {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},  {SystemLanguage::German, "German", "de"},
    {SystemLanguage::French, "French", "fr"},        {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Polish, "Polish", "pl"},        {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Italian, "Italian", "it"},      {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Chinese, "Chinese", "zh"},      {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Dutch, "Dutch", "nl"},          {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Turkish, "Turkish", "tr"},      {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Finnish, "Finnish", "fi"},      {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},  {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Romanian, "Romanian", "ro"},    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Greek, "Greek", "el"},          {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
}};

// substr cuts at the end of `s`, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// "ru_RU.UTF-8", "pt-BR", "be": the language is the part before '_', '-', '.' or '@'.
std::string LanguageCode(std::string_view locale) { return ToLower(locale.substr(0, locale.find_first_of("_-.@"))); }

// An encoding suffix does not matter: "C.UTF-8" is cut to "c" and counts as plain.
bool IsPlainLocale(std::string_view locale) {
  const std::string code = LanguageCode(locale);
  return code == "c" || code == "posix";
}

}  // namespace

std::string_view Device::LanguageName(SystemLanguage language) {
  for (const auto& info : LANGUAGES)
    if (info.language == language) return info.name;
  return "Unknown";
}

// Tries whole names first, then the plain locales, then the language code, so "Russian" matches by
// name while "pt-BR" is cut to "pt" and gives Portuguese. Empty or unrecognised text ends as
// Unknown.
SystemLanguage Device::ParseLanguage(std::string_view localeOrName) {
  std::string_view text = Trim(localeOrName);
  for (const auto& info : LANGUAGES)
    if (!info.code.empty() && EqualsIgnoreCase(text, info.name)) return info.language;
  if (IsPlainLocale(text)) return SystemLanguage::English;
  const std::string code = LanguageCode(text);
  // The table holds only "nb" for Norwegian, so the other two codes are mapped here.
  if (code == "nn" || code == "no") return SystemLanguage::Norwegian;
  for (const auto& info : LANGUAGES)
    if (!info.code.empty() && code == info.code) return info.language;
  return SystemLanguage::Unknown;
}

std::vector<SystemLanguage> Device::LanguagesFromEnvironment() {
  std::string_view locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // Without a locale, LANGUAGE is not even looked at.
  if (locale.empty()) return {SystemLanguage::English};
  const char* priority = std::getenv("LANGUAGE");
  std::vector<SystemLanguage> languages;
  if (priority && !IsPlainLocale(locale)) {
    // Takes one entry per round up to the next colon. "de::en" gives German and English, as the
    // empty entry is dropped; repeated entries are kept.
    for (std::string_view rest = priority; !rest.empty();) {
      const size_t colon = rest.find(':');
      const std::string_view entry = Trim(rest.substr(0, colon));
      if (!entry.empty()) languages.push_back(ParseLanguage(entry));
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  // Reached with an empty list when LANGUAGE is unset, holds only blanks and colons, or is ignored
  // for a plain locale, which parses to English.
  if (languages.empty()) languages.push_back(ParseLanguage(locale));
  return languages;
}

SystemLanguage Device::GetSystemLanguage() { return Engine::Current().GetDeviceSettings().language; }

LocalDateTime Device::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so 116 and 0 become January 2016.
  LocalDateTime result{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
  if (const auto& fixed = Engine::Current().GetDeviceSettings().fixedDate) {
    result.year = fixed->year;
    result.month = fixed->month;
    result.day = fixed->day;
  }
  return result;
}

std::string Device::OperatingSystem() {
  Backend& backend = Engine::Current().GetBackend();
  return backend.platform ? backend.platform->OperatingSystem() : std::string("Unknown");
}

// The order of the steps matters: control characters are refused before the link is logged or
// passed on, and a market link is rewritten before the scheme test, so the configured web address
// has to pass that test too. The bytes are tested as unsigned char because a signed char would
// make UTF-8 bytes negative and have them refused as control characters.
bool Device::OpenUrl(std::string_view url) {
  std::string target(Trim(url));
  // A control character could end the argument early or forge a line of the log.
  if (std::any_of(target.begin(), target.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
    std::string shown = target;
    std::replace_if(shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    Log::Error("OpenURL refused: " + shown);
    return false;
  }
  constexpr std::string_view market = "market://details?id=";
  if (StartsWith(target, market)) {
    const std::string& web = Engine::Current().GetDeviceSettings().storeWebDetailsUrl;
    if (web.empty()) {
      Log::Error("OpenURL: no store web address configured for " + target);
      return false;
    }
    target = web + target.substr(market.size());
  }
  // The lower-case copy serves only the scheme test; the link is opened in its own spelling, since
  // the path of a web address can depend on case.
  const std::string lower = ToLower(target);
  if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://") && !StartsWith(lower, "mailto:")) {
    Log::Error("OpenURL refused: " + target);
    return false;
  }
  Backend& backend = Engine::Current().GetBackend();
  if (!backend.platform) return false;
  Log::Info("OpenURL: " + target);
  return backend.platform->OpenUrl(target);
}

// An empty vector has no program to name, so it fails here before the platform is asked.
Result<void> Device::StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return Error{"", 0, "no program given"};
  Backend& backend = Engine::Current().GetBackend();
  if (!backend.platform) return Error{"", 0, "no platform"};
  return backend.platform->StartProgram(argv);
}

void Device::Quit() { Engine::Current().Quit(); }

}  // namespace engine
